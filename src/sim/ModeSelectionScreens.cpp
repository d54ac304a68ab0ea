/*
 * Builds the module's payment screens from host-supplied arguments, one function for each entry
 * point. Each function reads its arguments from an ArgumentReader and most set the selected
 * terminals. Once any read has failed, a function returns null; otherwise it asks KassioManager or
 * the screen's make for the screen. The payment mode sheet gets a delegate that posts the chosen
 * mode to the notification center under PaymentModesVC.didSelectPaymentMode.
 */
#include "sim/ModeSelectionScreens.h"

#include <any>
#include <map>

#include "kassio/dashboard/PaymentDashboardVC.h"
#include "kassio/dashboard/PaymentModesVC.h"
#include "kassio/dashboard/PaymentVC.h"
#include "kassio/entry/KassioManager.h"
#include "kassio/entry/KassioState.h"
#include "kassio/payment/PaymentModesDetailVC.h"
#include "kassio/transactions/PaymentModeTransactionDelegate.h"
#include "kassio/platform/foundation/NotificationCenter.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/payment/PaymentModesViewController.h"
#include "sim/TerminalScreens.h"

namespace kassio::sim {

namespace {

using Json = nlohmann::ordered_json;

std::vector<TerminalEntry> allTids(ArgumentReader& values) {
  // When the reader returns no list, this falls back to an empty list of terminal entries.
  return values.record<std::vector<TerminalEntry>>("allTids", "a list of terminal entries", false)
      .value_or(std::vector<TerminalEntry>{});
}

// The host hands records over as text: an object is written out, a text goes as it is.
std::optional<std::string> jsonText(ArgumentReader& values, const char* label) {
  const Json& value = values.raw(label);
  if (value.is_null()) return std::nullopt;
  // Objects are dumped compactly; a text is passed on unparsed, so malformed JSON in it surfaces
  // only where the module decodes it.
  return value.is_string() ? value.get<std::string>() : value.dump();
}
std::optional<std::string> terminalInfoData(ArgumentReader& values) { return jsonText(values, "terminalInfoData"); }

// The sheet's creator as the host stands in for it: the choice goes to the notifications log.
class ReportingModeChoice final : public paymentModeDelegate {
 public:
  void didSelectPaymentMode(PaymentModeType mode, bool showTIDSheet, std::optional<std::string> tid,
                            bool isTapOnPhone) override {
    std::map<std::string, std::any> userInfo{{"mode", std::string(caseName(mode))},
                                             {"showTIDSheet", showTIDSheet},
                                             {"isTapOnPhone", isTapOnPhone}};
    // A missing tid is stored as an empty any, which jsonFromAny writes as null.
    userInfo["tid"] = tid ? std::any(*tid) : std::any();
    platform::Platform::current().notificationCenter->post("PaymentModesVC.didSelectPaymentMode", {},
                                                           std::move(userInfo));
  }
};

}  // namespace

std::shared_ptr<platform::Screen> nimbleportFlowScreen(ArgumentReader& values) {
  auto tids = allTids(values);
  configureSelectedTerminals(values);
  // The check comes after configureSelectedTerminals, so faults it records on values also stop the
  // screen.
  if (!values.ok()) return nullptr;
  auto screen = KassioManager::getViewControllerWithNimbleportFlow(std::move(tids), terminalInfoData(values));
  return std::dynamic_pointer_cast<platform::Screen>(screen);
}

std::shared_ptr<platform::Screen> payLaterFlowScreen(ArgumentReader& values) {
  auto tids = allTids(values);
  configureSelectedTerminals(values);
  KassioManager::PayLaterUserDetails customer{values.text("mobileNumber"), values.text("plCustId")};
  // An absent or unreadable amount defaults to zero.
  const double total = values.has("totalSettleAmount") ? values.number("totalSettleAmount").value_or(0) : 0;
  const double settleAmount = values.has("settleAmount") ? values.number("settleAmount").value_or(0) : 0;
  std::string settleText = values.text("settleText");
  if (!values.ok()) return nullptr;
  return KassioManager::getViewControllerWithPayLaterFlow(
      std::move(tids), terminalInfoData(values), std::move(customer), total,
      [settleText] { return settleText; }, [settleAmount] { return settleAmount; });
}

std::shared_ptr<platform::Screen> dashboardScreen(ArgumentReader& values) {
  auto tids = allTids(values);
  configureSelectedTerminals(values);
  if (!values.ok()) return nullptr;
  return KassioManager::getNewViewControllerFlow(std::move(tids), terminalInfoData(values));
}

std::shared_ptr<platform::Screen> dashboardWithOutletScreen(ArgumentReader& values) {
  auto tids = allTids(values);
  // selectedUDID is read when present and selectedUUID otherwise, and a mismatch names whichever
  // label was read.
  const char* uuidLabel = values.present("selectedUDID") ? "selectedUDID" : "selectedUUID";
  const auto outlet = platform::Uuid::parse(values.text(uuidLabel));
  if (!outlet) values.mismatch(uuidLabel, "a UUID");
  // The dereference of outlet below relies on the mismatch above having made ok false when parsing
  // failed.
  if (!values.ok()) return nullptr;
  return KassioManager::getNewViewControllerFlow1(std::move(tids), terminalInfoData(values),
                                                  jsonText(values, "filterData"), *outlet);
}

std::shared_ptr<platform::Screen> paymentModeSheet(ArgumentReader& values) {
  PaymentModesVC::Inputs inputs{.txnAmount = values.text("txnAmount"), .mobileNumber = values.text("mobileNumber")};
  // An explicit null selectedOffer is treated like an absent one and leaves inputs.selectedOffer
  // unset.
  if (values.present("selectedOffer") && !values.raw("selectedOffer").is_null())
    inputs.selectedOffer = values.record<EligibleOffer>("selectedOffer", "an eligible offer");
  inputs.isOfferApplied = values.boolean("isOfferApplied", false);
  auto terminals = terminalInfoData(values);
  if (!values.ok()) return nullptr;
  // The payment screen that opens the sheet has the host's terminal list in the module.
  KassioManager::decodeTerminalList(terminals);
  // The reporter holds nothing of its own, so one serves every sheet a script opens.
  static const auto reporter = std::make_shared<ReportingModeChoice>();
  auto sheet = PaymentModesVC::make(std::move(inputs));
  // Each sheet reports its mode choice through the shared reporter rather than through a real
  // creator.
  sheet->payDelegate = reporter;
  return sheet;
}

std::shared_ptr<platform::Screen> paymentScreenFromPayLater(ArgumentReader& values) {
  auto tids = allTids(values);
  auto amount = values.text("txnAmount");
  auto number = values.text("mobileNumber");
  const bool offerApplied = values.boolean("isOfferApplied", false);
  configureSelectedTerminals(values);
  if (!values.ok()) return nullptr;
  return KassioManager::getNewViewControllerFromPayLater(std::move(tids), terminalInfoData(values), std::move(amount),
                                                         std::move(number), offerApplied);
}

std::shared_ptr<platform::Screen> paymentDetailScreen(ArgumentReader& values) {
  PaymentModesDetailVC::Inputs inputs{.txtAmount = values.text("txtAmount"),
                                      .transactionDelegate = std::make_shared<PaymentModeTransactionDelegate>(),
                                      .txtDesc = values.text("txtDesc"),
                                      .txtMobileNumber = values.text("txtMobileNumber")};
  // An unknown mode name leaves selectedPaymentMethod empty and records a mismatch, which the ok
  // check below turns into a null screen.
  if (auto mode = values.optionalText("selectedPaymentMethod")) {
    inputs.selectedPaymentMethod = paymentModeTypeNamed(*mode);
    if (!inputs.selectedPaymentMethod) values.mismatch("selectedPaymentMethod", "a payment mode's case name");
  }
  auto tids = values.record<std::vector<std::string>>("strSelectedTID", "a list of texts", false)
                  .value_or(std::vector<std::string>{});
  auto plCustId = values.text("plCustId");
  configureSelectedTerminals(values);
  if (!values.ok()) return nullptr;
  auto screen = PaymentModesDetailVC::make(std::move(inputs));
  // Only when the module has a selected terminal and at least one TID was given does the first TID
  // go into it and the screen receive it; otherwise selectedTID is not assigned here.
  if (auto selected = KassioState::shared().selectedTid; selected && !tids.empty()) {
    selected->tid = tids.front();
    screen->selectedTID = std::move(selected);
  }
  // The whole list, which may be empty, is still handed to the screen.
  screen->strSelectedTID = std::move(tids);
  screen->plCustId = std::move(plCustId);
  return screen;
}

}  // namespace kassio::sim
