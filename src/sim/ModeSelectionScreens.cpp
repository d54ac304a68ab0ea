#include "sim/ModeSelectionScreens.h"

#include "kassio/entry/KassioManager.h"
#include "kassio/payment/PaymentModesViewController.h"
#include "sim/TerminalScreens.h"

namespace kassio::sim {

namespace {

using Json = nlohmann::ordered_json;

std::vector<TerminalEntry> allTids(ArgumentReader& values) {
  return values.record<std::vector<TerminalEntry>>("allTids", "a list of terminal entries", false)
      .value_or(std::vector<TerminalEntry>{});
}

// The host hands the terminal list over as text: an object is written out, a text goes as it is.
std::optional<std::string> terminalInfoData(ArgumentReader& values) {
  const Json& list = values.raw("terminalInfoData");
  if (list.is_null()) return std::nullopt;
  return list.is_string() ? list.get<std::string>() : list.dump();
}

}  // namespace

std::shared_ptr<platform::Screen> nimbleportFlowScreen(ArgumentReader& values) {
  auto tids = allTids(values);
  configureSelectedTerminals(values);
  if (!values.ok()) return nullptr;
  auto screen = KassioManager::getViewControllerWithNimbleportFlow(std::move(tids), terminalInfoData(values));
  return std::dynamic_pointer_cast<platform::Screen>(screen);
}

std::shared_ptr<platform::Screen> payLaterFlowScreen(ArgumentReader& values) {
  auto tids = allTids(values);
  configureSelectedTerminals(values);
  KassioManager::PayLaterUserDetails customer{values.text("mobileNumber"), values.text("plCustId")};
  const double total = values.has("totalSettleAmount") ? values.number("totalSettleAmount").value_or(0) : 0;
  const double settleAmount = values.has("settleAmount") ? values.number("settleAmount").value_or(0) : 0;
  std::string settleText = values.text("settleText");
  if (!values.ok()) return nullptr;
  return KassioManager::getViewControllerWithPayLaterFlow(
      std::move(tids), terminalInfoData(values), std::move(customer), total,
      [settleText] { return settleText; }, [settleAmount] { return settleAmount; });
}

}  // namespace kassio::sim
