/*
 * Builds and drives the screen for picking a payment mode. loadView lays out one tile per mode, a
 * hidden EMI tile and a collect button; update restyles them from the flow and the picked mode;
 * didReceiveModes enables each tile from the terminal-authorisation answer. A mode tap either
 * opens the mode's details at once (nimbleport flow) or only records a pick. In the pick case,
 * collectPaymentButtonTapped checks the pick through settleRule and then opens it. openMode checks
 * the selected terminal's role and status in allTids before pushing the details screen, and host
 * deep taps reach the same handlers after a one-second timer.
 */
#include "kassio/payment/PaymentModesViewController.h"

#include <algorithm>

#include "kassio/dashboard/NumberExtensions.h"
#include "kassio/entry/KassioState.h"
#include "kassio/entry/RawValue.h"
#include "kassio/entry/TextCase.h"
#include "kassio/payment/PaymentEntryRules.h"
#include "kassio/payment/PaymentModesDetailsVC.h"
#include "kassio/paylater/PaymentModesInfoVC.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/Weakly.h"
#include "kassio/platform/text/DecimalReading.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/Elements.h"
#include "kassio/platform/ui/NavigationController.h"
#include "kassio/transactions/PaymentModeTransactionDelegate.h"
#include "kassio/ui/AlertPresenter.h"
#include "kassio/ui/ModuleColors.h"

namespace kassio {

using namespace platform;

namespace {

constexpr Color kPicked{0x1D, 0x85, 0xFE, 1};  // the picked tile's outline and the live collect button
constexpr Color kCollectIdle{0xB4, 0xB8, 0xB1, 1};
// The system's "subheadline" text size; tile labels are one point below it.
constexpr double kSubheadlineSize = 15;
// The largest amount settleRule accepts. The check is strictly greater, so exactly 1000000 passes.
constexpr double kSettleLimit = 1000000;

// Shows the localized message with an empty second text, passing true where the access and service
// alerts below pass false.
void warn(const std::string& message) { showAlert(localize(message), std::string{}, true); }

}  // namespace

std::shared_ptr<PaymentModesViewController> PaymentModesViewController::makeNimbleport(
    std::shared_ptr<AuthMPosAPI> api, std::vector<TerminalEntry> allTids) {
  // Only this flow is given an api, so reloadData does nothing for screens built by makePayLater.
  return make({.paymentFlowType = PaymentFlowType::nimbleport, .api = std::move(api), .allTids = std::move(allTids)});
}

std::shared_ptr<PaymentModesViewController> PaymentModesViewController::makePayLater(
    std::vector<TerminalEntry> allTids, std::string mobileNumber, std::string plCustId,
    std::function<std::string()> getText, double totalSettleAmount, std::function<double()> getSettleAmount) {
  Inputs inputs{.paymentFlowType = PaymentFlowType::payLater,
                .allTids = std::move(allTids),
                .mobileNumber = std::move(mobileNumber),
                .plCustId = std::move(plCustId),
                .totalSettleAmount = totalSettleAmount};
  // Empty functions are skipped so the Inputs defaults (0.0 and the empty string) stay in place.
  // openDetails and collectPaymentButtonTapped call both unconditionally, and calling an empty
  // std::function throws std::bad_function_call.
  if (getText) inputs.getText = std::move(getText);
  if (getSettleAmount) inputs.getSettleAmount = std::move(getSettleAmount);
  return make(std::move(inputs));
}

// Builds a fresh list of pointers to the outlets on each call. Its order pairs index by index with
// the icons array in loadView, so reordering one without the other swaps icons. EMI is kept apart
// and handled on its own.
std::vector<PaymentModesViewController::Tile> PaymentModesViewController::tiles() {
  return {
      {PaymentModeType::card, &cardView, &cardButton, &cardInfoButton, &cardLabel, &cardDotImageView},
      {PaymentModeType::bharatQr, &bharatQrView, &bharatQrButton, &bharatQrInfoButton, &bharatQrLabel,
       &bharatQrDotImageView},
      {PaymentModeType::upiCollect, &upiCollectView, &upiCollectButton, &upiCollectInfoButton, &upiCollectLabel,
       &upiCollectDotImageView},
      {PaymentModeType::cash, &cashView, &cashButton, &cashInfoButton, &cashLabel, &cashDotImageView},
      {PaymentModeType::smsPay, &smsPayView, &smsPayButton, &smsPayInfoButton, &smsPayLabel, &smsPayDotImageView},
      {PaymentModeType::payLater, &payLaterView, &payLaterButton, &payLaterInfoButton, &payLaterLabel,
       &payLaterDotImageView},
  };
}

// EMI is checked first because it has no Tile. Any other mode without a tile gives nullptr, and
// collectPaymentButtonTapped then does nothing.
PaymentModeButton* PaymentModesViewController::buttonFor(PaymentModeType mode) {
  if (mode == PaymentModeType::emi) return &*emiButton;
  for (const auto& tile : tiles())
    if (tile.mode == mode) return &**tile.button;
  return nullptr;
}

// A tile is one row: the mode's icon as its button, the mode's name, the information button and
// the pay-later flow's dot.
void PaymentModesViewController::addTile(const Tile& tile, View& parent, const char* icon) {
  auto& row = add(*tile.view, parent, makeStack({.axis = LayoutAxis::horizontal, .spacing = 12,
                                                  .box = {.size = {0, 64}, .background = Color::white(),
                                                          .border = palette::line, .borderWidth = 1}}));
  auto& button = add(*tile.button, row, std::make_shared<PaymentModeButton>());
  applyBox(button, {.size = {48, 48}, .background = Color::white()});
  button.image = Image::named(icon);
  // Both the mode button and the info button carry the mode's raw value as tag; the shared tap
  // handlers turn it back with enumFromRaw.
  button.tag = rawValue(tile.mode);
  onTap(button, KASSIO_ACTION(paymentModeButtonTapped));
  add(*tile.label, row, makeLabel({.font = Font{"Lato-Bold", kSubheadlineSize - 1}, .color = palette::text}));
  auto& info = add(*tile.infoButton, row,
                   makeButton({.image = Image::named("transactionAlertIcon").withRenderingMode(
                                   ImageRenderingMode::alwaysTemplate),
                               .box = {.size = {24, 24}}}));
  info.tintColor = palette::caption;
  info.tag = rawValue(tile.mode);
  onTap(info, KASSIO_ACTION(infoButtonTapped));
  add(*tile.dot, row, makeImageView({.image = Image::named("paymentModeDot"), .box = {.size = {12, 12}}}));
}

void PaymentModesViewController::loadView() {
  setView(makeView({.box = {.size = {390, 844}, .background = Color::white()}}));
  add(titleLabel, makeLabel({.font = Font{"Inter-SemiBold", 18}, .color = palette::text,
                             .box = {.origin = {16, 12}, .size = {358, 32}}}));
  auto& scroll = add(scrollView);
  applyBox(scroll, {.origin = {0, 56}, .size = {390, 700}});
  auto tileList = makeStack({.spacing = 12, .box = {.origin = {16, 8}, .size = {358, 0}}});
  scroll.addSubview(tileList);
  auto& list = *tileList;
  static constexpr const char* icons[] = {"cardMode", "bhart", "upiCollectMode", "cashMode", "smsPayMode",
                                          "payLaterMode"};
  const auto all = tiles();
  // Six icons for six tiles: icons[i] names the image for tiles()[i].
  for (std::size_t i = 0; i < all.size(); ++i) addTile(all[i], list, icons[i]);

  // EMI gets only a stack and a button, without the label, info button and dot that addTile adds.
  auto& emi = add(emiView, list, makeStack({.axis = LayoutAxis::horizontal, .box = {.size = {0, 64}}}));
  auto& emiTile = add(emiButton, emi, std::make_shared<PaymentModeButton>());
  applyBox(emiTile, {.size = {48, 48}, .background = Color::white()});
  emiTile.image = Image::named("imgBankEMI");
  emiTile.tag = rawValue(PaymentModeType::emi);
  onTap(emiTile, KASSIO_ACTION(paymentModeButtonTapped));
  // EMI has no details form yet: the layout keeps its tile out of sight.
  emi.hidden = true;

  onTap(add(collectPaymentButton, makeButton({.font = Font{"Lato-Bold", 16},
                                              .box = {.origin = {16, 772}, .size = {358, 48}, .cornerRadius = 8}})),
        KASSIO_ACTION(collectPaymentButtonTapped));
}

void PaymentModesViewController::viewDidLoad() {
  // Everything starts enabled; didReceiveModes later overwrites the six tile flags, but never
  // emiButton's.
  for (const auto& tile : tiles()) (*tile.button)->isPaymentEnabled = true;
  emiButton->isPaymentEnabled = true;
}

void PaymentModesViewController::update() {
  const auto flow = inputs.paymentFlowType;
  const bool settling = flow == PaymentFlowType::payLater;
  const auto& state = KassioState::shared();
  // Theming applies only when both app colours and app font are set; otherwise labels keep the
  // look addTile gave them.
  const bool themed = state.appColors && state.appFont;
  for (const auto& tile : tiles()) {
    auto& view = **tile.view;
    view.cornerRadius = 10;
    auto& button = **tile.button;
    button.cornerRadius = 5;
    button.borderWidth = 1;
    // Only the picked tile, and only while settling, gets the blue outline; every other tile's
    // border colour is cleared.
    button.borderColor = settling && currentSelectedPaymentModeForPayLater == tile.mode ? std::optional(kPicked)
                                                                                         : std::nullopt;
    (*tile.infoButton)->hidden = settling;
    (*tile.dot)->hidden = !settling;
    auto& label = **tile.label;
    // A mode with no selection label shows the localized empty string.
    label.setText(localize(modeSelectionLabel(tile.mode).value_or("")));
    if (themed) {
      label.textColor = state.appColors->textColor.primaryColor;
      label.numberOfLines = 1;
      label.textAlignment = TextAlignment::center;
      label.font = state.appFont->bold(kSubheadlineSize - 1);
    }
  }
  // The card tile is never offered here; pay later is not offered while settling a pay-later due.
  cardView->hidden = true;
  payLaterView->hidden = settling;
  emiView->cornerRadius = 10;
  emiButton->cornerRadius = 5;
  emiButton->borderWidth = 1;

  titleLabel->setText(localize("PaymentMode"));
  // The collect button shows only while settling. It is blue once a mode is picked and grey before
  // that.
  collectPaymentButton->hidden = !settling;
  collectPaymentButton->setTitle(localize("COLLECT PAYMENT"));
  collectPaymentButton->backgroundImageColor = currentSelectedPaymentModeForPayLater ? kPicked : kCollectIdle;
}

void PaymentModesViewController::reloadData(bool, const std::vector<std::string>& forTIDs, const DateRange&,
                                            std::function<void()>) {
  // Without an api (the pay-later flow) no request is made.
  if (!inputs.api) return;
  inputs.api->getData(forTIDs.empty() ? std::string() : forTIDs.front(), true,
                      weakly(this, &Self::didReceiveModes));
}

void PaymentModesViewController::didReceiveModes(const std::optional<AuthMPosData>& answer) {
  // The success check ignores case. A missing answer still shows an alert, with the localized
  // empty string.
  if (!answer || !equalsLowercased(answer->responseMessagae, "success")) {
    showAlert(localize(answer ? answer->responseMessagae : std::string()), std::string{}, false);
    return;
  }
  // Each of the six tile flags is taken from the answer; EMI keeps its value.
  cardButton->isPaymentEnabled = answer->cardPaymentEnabled;
  bharatQrButton->isPaymentEnabled = answer->bharatQrPaymentEnabled;
  upiCollectButton->isPaymentEnabled = answer->upiCollectPaymentEnabled;
  cashButton->isPaymentEnabled = answer->cashPaymentEnabled;
  smsPayButton->isPaymentEnabled = answer->smsPayPaymentEnabled;
  payLaterButton->isPaymentEnabled = answer->payLaterPaymentEnabled;
}

void PaymentModesViewController::paymentModeButtonTapped(View* sender) {
  auto* button = dynamic_cast<PaymentModeButton*>(sender);
  if (!button) return;
  // The nimbleport flow opens the mode at once; other flows only record the pick.
  if (inputs.paymentFlowType == PaymentFlowType::nimbleport) return openMode(*button);
  // Settling (or no flow): the tap only picks the mode; collect opens it.
  currentSelectedPaymentModeForPayLater = enumFromRaw<PaymentModeType>(button->tag);
  update();
}

// The checks run in order. A disabled button warns first; an unreadable tag, no selected terminal
// or no terminal list returns silently; a selected terminal missing from allTids also returns
// silently.
void PaymentModesViewController::openMode(PaymentModeButton& button) {
  if (!button.isPaymentEnabled) return warn("Coming Soon");
  const auto mode = enumFromRaw<PaymentModeType>(button.tag);
  if (!mode) return;
  const auto& state = KassioState::shared();
  if (!state.selectedTid || !inputs.allTids) return;
  const auto& tids = *inputs.allTids;
  const auto entry = std::find_if(tids.begin(), tids.end(),
                                  [&](const TerminalEntry& candidate) { return candidate.tid == state.selectedTid->tid; });
  if (entry == tids.end()) return;
  // For example, a pending role with an active terminal opens the details. An active role with a
  // deactivated terminal falls through to the second alert. Other mixes, such as an active role
  // with a pending terminal, do nothing.
  const bool userMayTransact = entry->roleStatus == TerminalEntry::active || entry->roleStatus == TerminalEntry::pending;
  if (userMayTransact && entry->tidStatus == TerminalEntry::active) return openDetails(*mode);
  // The role is checked before the terminal, so when both are deactivated only the access alert
  // shows.
  if (entry->roleStatus == TerminalEntry::deactivate)
    return showAlert(localize("Sorry! You do not have access to the given TID."), std::string{}, false);
  if (entry->tidStatus == TerminalEntry::deactivate)
    return showAlert(localize("Locations are not Active."), std::string{}, false);
}

void PaymentModesViewController::openDetails(PaymentModeType mode) {
  const auto& state = KassioState::shared();
  auto details = PaymentModesDetailsVC::make(
      {.paymentModeType = mode,
       .transactionDelegate = std::make_shared<PaymentModeTransactionDelegate>(),
       .selectedTID = state.selectedTid,
       .mobileNo = inputs.mobileNumber,
       .settleAmount = roundToDecimalPoint(inputs.getSettleAmount(), 2),
       .plCustId = inputs.plCustId,
       .api = state.authMPosAPI,
       .isPayLaterCome = inputs.paymentFlowType == PaymentFlowType::payLater});
  // Without a navigation controller the details screen is built but never shown.
  if (auto* stack = navigationController()) stack->pushViewController(details, true);
}

void PaymentModesViewController::infoButtonTapped(View* sender) {
  // The info screen opens for disabled modes too; the sender's tag alone picks the mode.
  if (!sender || !navigationController()) return;
  PaymentModesInfoVC::Inputs inputs;
  inputs.paymentModeType = enumFromRaw<PaymentModeType>(sender->tag);
  auto info = PaymentModesInfoVC::make(std::move(inputs));
  navigationController()->showDetail(info);
}

std::optional<std::string> PaymentModesViewController::settleRule(double settleAmount, const std::string& settleText,
                                                                  double totalSettleAmount,
                                                                  std::optional<PaymentModeType> mode) {
  // Written as !(x > 0) so that zero, negatives and NaN are all rejected.
  if (!(settleAmount > 0)) return "Please enter settlement amount";
  // The numeric amount and the text are separate inputs: the amount gates the first check, the
  // parsed text the next two.
  const auto entered = readDecimal(settleText);
  // Unreadable text counts as 0 and passes. For example, with total 500 and text "600" this
  // message is returned. With total 2000000 and text "1500000", the limit check below fails
  // instead.
  if (totalSettleAmount < entered.value_or(0)) return "You can not add more than your settlement amount";
  if (entered && *entered > kSettleLimit) return "Amount should be 1000000 or less";
  // For cash, the text also goes through cashPaisaRule, whose result is returned as is.
  if (mode == PaymentModeType::cash) return PaymentEntryRules::cashPaisaRule(settleText);
  return std::nullopt;
}

void PaymentModesViewController::collectPaymentButtonTapped() {
  // Collecting needs the pay-later flow and a picked mode.
  if (inputs.paymentFlowType != PaymentFlowType::payLater || !currentSelectedPaymentModeForPayLater) return;
  if (auto message = settleRule(inputs.getSettleAmount(), inputs.getText(), inputs.totalSettleAmount,
                                currentSelectedPaymentModeForPayLater))
    return warn(*message);
  // Goes through openMode, so the enabled and terminal checks still apply to the picked mode.
  if (auto* button = buttonFor(*currentSelectedPaymentModeForPayLater)) openMode(*button);
}

void PaymentModesViewController::navigateToPaymentModeDetail(int paymentMode, int type) {
  // The timer repeats, but the block invalidates it on its first firing, so it fires once.
  timer = Platform::current().runLoop->scheduledTimer(1, true, weakly(this, [paymentMode, type](Self& screen, Timer& fired) {
    fired.invalidate();
    screen.firePendingDeepTap(paymentMode, type);
  }));
}

// The host's own mode codes: 7 is SMS pay here, and only cash has an information deep tap.
void PaymentModesViewController::firePendingDeepTap(int paymentMode, int type) {
  // Any type other than 1 opens only the cash information screen, and only when the code equals
  // cash's raw value.
  if (type != 1) {
    if (paymentMode == rawValue(PaymentModeType::cash)) infoButtonTapped(&*cashInfoButton);
    return;
  }
  // Type 1 taps a mode tile. Codes other than 2, 3, 4 and 7 are ignored. The tap goes through
  // paymentModeButtonTapped, so while settling it only picks the mode.
  PaymentModeButton* target = nullptr;
  switch (paymentMode) {
    case 2: target = &*bharatQrButton; break;
    case 3: target = &*upiCollectButton; break;
    case 4: target = &*cashButton; break;
    case 7: target = &*smsPayButton; break;
    default: break;
  }
  if (target) paymentModeButtonTapped(target);
}

}  // namespace kassio
