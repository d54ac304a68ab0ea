/*
 * A modal sheet that offers the six payment modes for one amount and hands the chosen one back.
 * The screen is itself a PaymentModeEligibility: viewDidLoad fills the inherited flags, update
 * reads them to label and dim each tile, and each tap either passes a mode to payDelegate after
 * dismissing, or shows a notice. loadView builds the backdrop, the sheet and the two rows of three
 * tiles that update later fills in.
 */
#include "kassio/dashboard/PaymentModesVC.h"

#include "kassio/dashboard/NumberExtensions.h"
#include "kassio/entry/KassioState.h"
#include "kassio/platform/text/DecimalReading.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/Elements.h"
#include "kassio/ui/AlertPresenter.h"
#include "kassio/ui/ModuleColors.h"

namespace kassio {

using namespace platform;

namespace {

// The sheet's top edge in the 390 by 844 layout, which leaves it 440 points tall.
constexpr double kSheetTop = 404;
constexpr Color kTileBorder{0xF4, 0xF3, 0xF3, 1};
constexpr Color kEnabledText{0x19, 0x19, 0x19, 1};
constexpr Color kDisabledText{0x6E, 0x6E, 0x6E, 1};

// The sheet's notices: the error card with the generic icon tinted red.
void showNotice(const std::string& title, const std::string& description, Screen& over) {
  // An empty description stays empty rather than going through localize, so a notice can carry
  // only a title.
  showErrorAlert(localize(title), description.empty() ? std::string() : localize(description), "alertIconNew", over);
}

}  // namespace

std::shared_ptr<PaymentModesVC> PaymentModesVC::make(Inputs inputs) {
  auto sheet = makeScreen<Self>(std::move(inputs));
  // Over full screen keeps the presenting screen visible behind the 40% black backdrop built in
  // loadView.
  sheet->modalPresentationStyle = ModalPresentationStyle::overFullScreen;
  return sheet;
}

// A mode's tile: its icon as the button, its name under it.
void PaymentModesVC::addMode(Outlet<StackView>& tile, Outlet<Button>& button, Outlet<Label>& label, const char* icon,
                             ActionBinding<Self> action, View& row) {
  // Fixed 113 by 96 tiles: three tiles and two 9-point gaps take 357 of the 390 points.
  auto& box = add(tile, row, makeStack({.spacing = 8,
                                        .box = {.size = {113, 96}, .cornerRadius = 8, .border = kTileBorder,
                                                .borderWidth = 1}}));
  // Only the height of the icon button is fixed; its zero width is left to the tile's stack.
  onTap(add(button, box, makeButton({.image = Image::named(icon), .box = {.size = {0, 48}}})), std::move(action));
  add(label, box, makeLabel({.font = Font{"Lato-Bold", 13}, .color = kEnabledText, .lines = 2,
                             .alignment = TextAlignment::center}));
}

// A dimmed backdrop with the sheet at the foot: the total with the close button, then the
// favourite modes and the others, three to a row.
void PaymentModesVC::loadView() {
  setView(makeView({.box = {.size = {390, 844}, .background = Color{0, 0, 0, 0.4}}}));
  auto& top = add(viewTop, makeStack({.spacing = 12,
                                      .box = {.origin = {0, kSheetTop}, .size = {390, 844 - kSheetTop},
                                              .background = Color::white(), .cornerRadius = 8}}));
  add(lblTotalPayableStatic, top, makeLabel({.font = Font{"Lato-Regular", 14}, .color = palette::caption}));
  add(lblTotal, top, makeLabel({.font = Font{"Lato-Bold", 24}, .color = palette::text}));
  // Added to the root view rather than to the sheet's stack, so it is placed absolutely, 16 points
  // below the sheet's top. Template rendering lets the tintColor below recolour the image.
  onTap(add(btnClose, makeButton({.image = Image::named("imgRedClose").withRenderingMode(ImageRenderingMode::alwaysTemplate),
                                  .box = {.origin = {342, kSheetTop + 16}, .size = {32, 32}}})),
        KASSIO_ACTION(onCloseClicked));
  btnClose->tintColor = palette::text;
  add(lblSelectPaymentModeStatic, top, makeLabel({.font = Font{"Inter-SemiBold", 16}, .color = palette::text}));
  add(lblFavouriteStatic, top, makeLabel({.font = Font{"Lato-Bold", 14}, .color = palette::caption}));
  auto& favourites = add(favouriteRow, top, makeStack({.axis = LayoutAxis::horizontal, .spacing = 9}));
  addMode(viewScanPay, btnScanPay, lblScanPay, "imgScanPay", KASSIO_ACTION(onScanClicked), favourites);
  addMode(viewLinkPay, btnLinkPay, lblLinkPay, "imgLinkPay", KASSIO_ACTION(onLinkPayClicked), favourites);
  addMode(viewTapOnPhone, btnTapOnPhone, lblTapOnPhone, "imgTapPay", KASSIO_ACTION(onTapOnPhoneClicked), favourites);
  add(viewOthers, top, makeLabel({.font = Font{"Lato-Bold", 14}, .color = palette::caption}));
  auto& others = add(otherRow, top, makeStack({.axis = LayoutAxis::horizontal, .spacing = 9}));
  addMode(viewCard, btnCard, lblCard, "imgCard", KASSIO_ACTION(onCardClicked), others);
  addMode(viewPayLater, btnPayLater, lblPayLater, "imgPayLater", KASSIO_ACTION(onPayLaterClicked), others);
  addMode(viewCash, btnCash, lblCash, "imgCash", KASSIO_ACTION(onCashClicked), others);
  // The card label gets its text only here, unlocalized; update sets every other label but leaves
  // this one as it is.
  lblCard->setText("Card");
}

// Which modes are open is settled here, once, from the module's terminals and outlet filter.
void PaymentModesVC::viewDidLoad() {
  const auto& state = KassioState::shared();
  // Assigning through the base reference replaces all six flags at once. The two limits must
  // follow it, because they can only clear what ofTerminals set.
  auto& eligibility = static_cast<PaymentModeEligibility&>(*this);
  eligibility = ofTerminals(state.terminalListResponse(), selectedMids(state.filterData()));
  limitToOffer(inputs.isOfferApplied, inputs.selectedOffer);
  limitCashToAmount(inputs.txnAmount);
}

void PaymentModesVC::update() {
  const auto font = Font{"Lato-Bold", 24};
  // An amount that cannot be read as a decimal shows as 0. It is shown with two decimals, so
  // "150.5" reads 150.50.
  lblTotal->setAttributedText(toCurrencyString(readDecimal(inputs.txnAmount).value_or(0), "$", {font, font, font}, 2));
  lblTotalPayableStatic->setText(localize("Total payable amount"));
  lblSelectPaymentModeStatic->setText(localize("Select payment mode"));
  lblFavouriteStatic->setText(localize("Favourites"));
  viewOthers->setText(localize("Others"));
  lblScanPay->setText(localize("Scan and Pay"));
  lblTapOnPhone->setText(localize("Tap on phone"));
  lblLinkPay->setText(localize("SMS Pay"));
  lblPayLater->setText(localize("Pay Later"));
  lblCash->setText(localize("Cash"));

  // A closed mode's tile cannot be touched, is drawn at half opacity and has a grey name.
  const auto look = [](StackView& tile, Button& button, Label& label, bool enabled) {
    button.userInteractionEnabled = enabled;
    tile.alpha = enabled ? 1.0 : 0.5;
    label.textColor = enabled ? kEnabledText : kDisabledText;
  };
  look(*viewScanPay, *btnScanPay, *lblScanPay, isScanPayEligible);
  look(*viewLinkPay, *btnLinkPay, *lblLinkPay, isLinkPayEligible);
  look(*viewTapOnPhone, *btnTapOnPhone, *lblTapOnPhone, isTapOnPhoneEligible);
  look(*viewCard, *btnCard, *lblCard, isCardEligible);
  look(*viewPayLater, *btnPayLater, *lblPayLater, isPayLaterEligible);
  look(*viewCash, *btnCash, *lblCash, isCashEligible);
}

// ---- Choosing ----

void PaymentModesVC::handOver(PaymentModeType mode, bool isTapOnPhone) {
  // The delegate is copied before the sheet dismisses and is called only if it is still alive
  // afterwards; if it is gone, the choice is dropped silently.
  std::weak_ptr<paymentModeDelegate> delegate = payDelegate;
  dismiss(true);
  if (auto receiver = delegate.lock()) receiver->didSelectPaymentMode(mode, false, std::nullopt, isTapOnPhone);
}

void PaymentModesVC::showNotAvailable() {
  showNotice("Payment mode not available", "This outlet does not have access to it.", *this);
}

void PaymentModesVC::onCloseClicked() { dismiss(true); }

void PaymentModesVC::onScanClicked() {
  isScanPayEligible ? handOver(PaymentModeType::bharatQr) : showNotAvailable();
}

void PaymentModesVC::onLinkPayClicked() {
  isLinkPayEligible ? handOver(PaymentModeType::smsPay) : showNotAvailable();
}

void PaymentModesVC::onTapOnPhoneClicked() {
  // Tap on phone goes out as the card mode with the tap-on-phone flag set.
  isTapOnPhoneEligible ? handOver(PaymentModeType::card, true) : showNotAvailable();
}

void PaymentModesVC::onCardClicked() { isCardEligible ? handOver(PaymentModeType::card) : showNotAvailable(); }

void PaymentModesVC::onPayLaterClicked() {
  // Comes before the eligibility check. limitToOffer has already cleared pay later for an applied
  // offer, so without this the merchant would see the generic notice instead of the offer one.
  if (inputs.isOfferApplied)
    return showNotice(
        "This offer is not applicable for paylater transaction. Please choose any other payment option.",
        "", *this);
  isPayLaterEligible ? handOver(PaymentModeType::payLater) : showNotAvailable();
}

void PaymentModesVC::onCashClicked() {
  if (!isCashEligible) return showNotAvailable();
  // The same test limitCashToAmount ran in viewDidLoad, applied again to the current
  // inputs.txnAmount; an amount with other paise gets the paise notice rather than handing over
  // cash.
  if (takesCash(inputs.txnAmount)) return handOver(PaymentModeType::cash);
  showNotice("Please enter .00 or .50 paisa only", "", *this);
}

}  // namespace kassio
