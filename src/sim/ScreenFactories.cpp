#include "sim/ScreenFactories.h"

#include <functional>
#include <map>
#include <vector>

#include "kassio/entry/KassioManager.h"
#include "kassio/payment/CashAndSmsPayPopupVC.h"
#include "kassio/payment/MobileNumberPopupVC.h"
#include "kassio/payment/PreviewPopupVC.h"
#include "kassio/platform/foundation/NotificationCenter.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/json/Json.h"
#include "kassio/paylater/PaylaterIntroductionVC.h"
#include "kassio/paylater/PaymentModesInfoVC.h"
#include "kassio/status/PaymentModesStatusVC.h"
#include "kassio/status/PaymentStatusBannerViewController.h"
#include "sim/ArgumentReader.h"
#include "sim/ModeSelectionScreens.h"
#include "sim/TerminalScreens.h"

namespace kassio::sim {

namespace {

using Json = ScreenFactories::Json;
// A row reads the factory's values (the fixture's, overridden by args) and calls it.
using Factory = std::function<std::shared_ptr<platform::Screen>(ArgumentReader& values)>;

std::vector<std::string> texts(ArgumentReader& values, const char* label) {
  return values.record<std::vector<std::string>>(label, "a list of texts", false).value_or(std::vector<std::string>{});
}

// The terminals a payment is for: `tidList`, else the host's selected terminal.
std::vector<std::string> paymentTerminals(ArgumentReader& values) {
  if (values.present("tidList")) return texts(values, "tidList");
  const Json& selected = values.raw("selectedTid");
  if (selected.is_object() && selected.contains("tid") && selected["tid"].is_string())
    return {selected["tid"].get<std::string>()};
  return {};
}

// The status screen of one payment, as the payment screens and the dashboard open it: `data`
// holds the payment's texts (a missing one is empty; null or none: nothing to show), and
// `transactionData` the dashboard transaction behind it.
std::shared_ptr<platform::Screen> paymentStatusScreen(ArgumentReader& values) {
  PaymentModesStatusVC::Inputs inputs;
  const Json& data = values.raw("data");
  if (!data.is_null()) {
    Json fields = platform::encodeJsonValue(PaymentModeStatusDataModel::Fields{});
    if (data.is_object())
      for (const auto& [key, value] : data.items()) fields[key] = value;
    else
      values.mismatch("data", "an object of the payment's texts");
    auto decoded = platform::decodeJson<PaymentModeStatusDataModel::Fields>(fields);
    if (!decoded) values.mismatch("data", "an object of the payment's texts");
    if (!values.ok()) return nullptr;
    inputs.data = std::make_shared<PaymentModeStatusDataModel>(std::move(*decoded));
  }
  if (values.present("transactionData") && !values.raw("transactionData").is_null()) {
    inputs.transactionData = values.record<TransactionParam>("transactionData", "a dashboard transaction");
    if (!values.ok()) return nullptr;
  }
  return PaymentModesStatusVC::make(std::move(inputs));
}

// A popup's closure as its creator would set it: it reports its call as a notification named
// "<popup>.<closure>" (object: the text handed over, if any), so the notifications log shows it.
std::function<void(std::string)> reportingText(std::string name) {
  return [name = std::move(name)](std::string text) {
    platform::Platform::current().notificationCenter->post(name, std::move(text));
  };
}
std::function<void()> reporting(std::string name) {
  return [name = std::move(name)] { platform::Platform::current().notificationCenter->post(name); };
}

// The confirmation sheet: `mobileNo`, `selectedTid` (a text, or the fixture's selected
// terminal), `selectedPaymentMethod` (a mode's case name, or null) and `isTapOnPhone`.
std::shared_ptr<platform::Screen> cashAndSmsPayPopup(ArgumentReader& values) {
  CashAndSmsPayPopupVC::Inputs inputs;
  inputs.mobileNo = values.text("mobileNo");
  const Json& tid = values.raw("selectedTid");
  if (tid.is_object() && tid.contains("tid") && tid["tid"].is_string())
    inputs.selectedTid = tid["tid"].get<std::string>();
  else if (!tid.is_null())
    inputs.selectedTid = values.text("selectedTid");
  if (auto mode = values.optionalText("selectedPaymentMethod")) {
    inputs.selectedPaymentMethod = paymentModeTypeNamed(*mode);
    if (!inputs.selectedPaymentMethod) values.mismatch("selectedPaymentMethod", "a payment mode's case name");
  }
  inputs.isTapOnPhone = values.boolean("isTapOnPhone");
  if (!values.ok()) return nullptr;
  auto popup = CashAndSmsPayPopupVC::make(std::move(inputs));
  popup->completion = reportingText("CashAndSmsPayPopupVC.completion");
  popup->closeCompletion = reporting("CashAndSmsPayPopupVC.closeCompletion");
  popup->tidCompletion = reporting("CashAndSmsPayPopupVC.tidCompletion");
  return popup;
}

const std::map<std::string, Factory>& factories() {
  static const std::map<std::string, Factory> table{
      {"getViewControllerWithNimbleportFlow", &nimbleportFlowScreen},
      {"getViewControllerWithPayLaterFlow", &payLaterFlowScreen},
      {"PaymentModesVC", &paymentModeSheet},
      {"getNewViewControllerFromPayLater", &paymentScreenFromPayLater},
      {"getNewViewControllerFlow", &dashboardScreen},
      {"getNewViewControllerFlow1", &dashboardWithOutletScreen},
      {"PaymentModesDetailVC", &paymentDetailScreen},
      {"PaymentModesStatusVC", &paymentStatusScreen},
      {"SelectTIDsVC", &selectTIDsScreen},
      {"QRCodeVC", &qrCodeScreen},
      {"ScanQRCodeVC", &scanQRCodeScreen},
      {"PaylaterIntroductionVC",
       [](ArgumentReader&) -> std::shared_ptr<platform::Screen> { return PaylaterIntroductionVC::make(); }},
      // `paymentModeType` by its case name ("bharatQr"); without one the card has no mode.
      {"PaymentModesInfoVC",
       [](ArgumentReader& values) -> std::shared_ptr<platform::Screen> {
         PaymentModesInfoVC::Inputs inputs;
         if (auto name = values.optionalText("paymentModeType")) {
           inputs.paymentModeType = paymentModeTypeNamed(*name);
           if (!inputs.paymentModeType) values.mismatch("paymentModeType", "a payment mode's case name");
         }
         if (!values.ok()) return nullptr;
         return PaymentModesInfoVC::make(std::move(inputs));
       }},
      {"CashAndSmsPayPopupVC", &cashAndSmsPayPopup},
      {"MobileNumberPopupVC",
       [](ArgumentReader&) -> std::shared_ptr<platform::Screen> {
         auto popup = MobileNumberPopupVC::make();
         popup->completion = reportingText("MobileNumberPopupVC.completion");
         popup->closeCompletion = reporting("MobileNumberPopupVC.closeCompletion");
         return popup;
       }},
      // `vcTitle` and `descText`: texts, or null for none.
      {"PreviewPopupVC",
       [](ArgumentReader& values) -> std::shared_ptr<platform::Screen> {
         auto title = values.optionalText("vcTitle");
         auto text = values.optionalText("descText");
         if (!values.ok()) return nullptr;
         return PreviewPopupVC::make(std::move(title), std::move(text));
       }},
      {"getRedemptionBannerViewController",
       [](ArgumentReader& values) -> std::shared_ptr<platform::Screen> {
         return KassioManager::getRedemptionBannerViewController(values.text("redemptionId"));
       }},
      {"getPaymentDetailBannerViewController",
       [](ArgumentReader& values) -> std::shared_ptr<platform::Screen> {
         auto tidList = paymentTerminals(values);
         auto mobile = values.text("mobile");
         auto txtAmount = values.text("txtAmount");
         auto paymentMode = values.text("paymentMode");
         if (!values.ok()) return nullptr;
         // The host's completion does nothing of its own: the "payableAmount" notification that
         // follows each call carries the same values, and the notifications log shows it.
         auto strip = KassioManager::getPaymentDetailBannerViewController(std::move(tidList), std::move(mobile),
                                                                          std::move(txtAmount), std::move(paymentMode),
                                                                          [](double, std::optional<EligibleOffer>) {});
         return std::dynamic_pointer_cast<platform::Screen>(strip);
       }},
  };
  return table;
}

}  // namespace

std::shared_ptr<platform::Screen> ScreenFactories::open(const std::string& factory, const Json& args,
                                                        const Json& fixture, std::string& error) {
  auto found = factories().find(factory);
  if (found == factories().end()) {
    error = "KassioManager has no screen factory " + factory;
    return nullptr;
  }
  Json values = fixture.is_object() ? fixture : Json::object();
  for (const auto& [key, value] : args.items()) values[key] = value;
  ArgumentReader reader(values, ArgumentWording{"argument ", " must be ", false});
  auto screen = found->second(reader);
  if (!reader.ok()) {
    error = "open " + factory + ": " + reader.error();
    return nullptr;
  }
  if (!screen) error = "open " + factory + ": no screen was made";
  return screen;
}

}  // namespace kassio::sim
