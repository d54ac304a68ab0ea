/*
 * Lays out and drives the confirmation sheet for cash, SMS Pay and card payments. loadView builds
 * all the views, and viewDidLoad makes the screen the mobile field's delegate and fills the field.
 * update restyles the sheet, buttons and field, and through updateModeTexts sets the title, the
 * subtitle and whether the illustration or the field shows. In SMS-pay mode, leaving the field
 * recomputes the confirm look and calls update again. Each button dismisses the sheet first and
 * runs its closure afterwards.
 */
#include "kassio/payment/CashAndSmsPayPopupVC.h"

#include "kassio/entry/KassioState.h"
#include "kassio/payment/PaymentEntryRules.h"
#include "kassio/payment/PopupLook.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/Elements.h"

namespace kassio {

using namespace platform;

namespace {

constexpr double kSheetHeight = 440;

// The theme's colour for a button that is not ready; without a theme, the popups' own grey.
Color inactiveColor() {
  const auto& colors = KassioState::shared().appColors;
  return colors ? colors->disabledColor : popup::inactiveGrey;
}

}  // namespace

std::shared_ptr<CashAndSmsPayPopupVC> CashAndSmsPayPopupVC::make(Inputs inputs) {
  auto popup = makeScreen<Self>(std::move(inputs));
  popup->modalPresentationStyle = ModalPresentationStyle::overCurrentContext;
  return popup;
}

std::shared_ptr<CashAndSmsPayPopupVC> CashAndSmsPayPopupVC::make(std::string mobileNo, std::string selectedTid,
                                                                 std::optional<PaymentModeType> selectedPaymentMethod) {
  return make({.mobileNo = std::move(mobileNo), .selectedTid = std::move(selectedTid),
               .selectedPaymentMethod = selectedPaymentMethod});
}

// A dimmed backdrop with the sheet at the bottom: the title with the back button, the terminal
// button, the illustration or the mobile field, the subtitle and the confirm button.
void CashAndSmsPayPopupVC::loadView() {
  setView(makeView({.box = {.size = {390, 844}, .background = popup::backdrop}}));
  // The sheet's top is at 844 - 440 = 404, so it ends at the backdrop's foot.
  auto& sheet = add(containerView, makeStack({.spacing = 16,
                                              .box = {.origin = {0, 844 - kSheetHeight}, .size = {390, kSheetHeight},
                                                      .cornerRadius = 30}}));
  auto& header = add(headerRow, sheet, makeStack({.axis = LayoutAxis::horizontal, .spacing = 8}));
  add(titleLbl, header, makeLabel({.font = Font{"Lato-Semibold", 18}, .color = popup::darkText, .lines = 0}));
  onTap(add(backBtn, header,
            makeButton({.image = Image::named("imgRedClose").withRenderingMode(ImageRenderingMode::alwaysTemplate),
                        .box = {.size = {32, 32}}})),
        KASSIO_ACTION(backBtnAction));
  backBtn->tintColor = popup::darkText;
  onTap(add(tidBtn, sheet,
            makeButton({.font = Font{"Lato-Medium", 14}, .titleColor = popup::darkText,
                        .box = {.size = {0, 36}, .cornerRadius = 8, .border = popup::fieldGrey, .borderWidth = 1}})),
        KASSIO_ACTION(tidSelectionAction));
  add(cashReceivedIcon, sheet, makeImageView({.image = Image::named("cashReceivedIllustration"),
                                              .box = {.size = {120, 120}}}));
  add(subtitleLbl, sheet, makeLabel({.font = Font{"Lato-Regular", 14}, .color = popup::darkText, .lines = 0}));
  add(mobileNoTF, sheet, CustomTextField::make());
  onTap(add(confirmBtn, sheet, makeButton({.font = Font{"Lato-Semibold", 16}, .titleColor = Color::white(),
                                           .box = {.size = {0, 48}, .cornerRadius = 13, .clipsToBounds = true}})),
        KASSIO_ACTION(confirmBtnAction));
}

void CashAndSmsPayPopupVC::viewDidLoad() {
  auto& field = *mobileNoTF->textFIeld;
  // shared_from_this yields the base pointer, which is cast back so the field's delegate is this
  // screen. The screen must already be owned by a shared_ptr, as make gives it.
  field.delegate = std::static_pointer_cast<Self>(shared_from_this());
  field.text = inputs.mobileNo;
  field.keyboardType = KeyboardType::numberPad;
}

void CashAndSmsPayPopupVC::update() {
  popup::applySheetLook(*containerView, 30, popup::sheetShadow());
  updateModeTexts();

  confirmBtn->setTitle(localize("Confirm"));
  // confirmLooksActive_ starts true, so the button is green until an SMS-pay edit ends with an
  // incomplete number. It changes only the look.
  popup::applyButtonLook(*confirmBtn, confirmLooksActive_ ? popup::green : inactiveColor());

  // The caption sits on the box's border, padded by a blank either side.
  mobileNoTF->textLabel->setText(" " + localize("Mobile number") + " ");
  mobileNoTF->textFIeld->placeholder = localize("Mobile number");
  popup::applyFieldLook(*mobileNoTF);

  tidBtn->setTitle(localize("TID") + ": " + inputs.selectedTid);
  tidBtn->image = Image::named("calendarDropDownIcon");
}

void CashAndSmsPayPopupVC::updateModeTexts() {
  struct ModeTexts {
    const char* title;
    const char* subtitle;
    bool showsIllustration;
    const char* illustration;  // null: the layout's own
  };
  // Another mode, or none, leaves the layout as it is.
  if (!inputs.selectedPaymentMethod) return;
  // texts stays empty for any mode other than card, SMS Pay and cash. In that case the labels and
  // the visibility keep their layout values.
  std::optional<ModeTexts> texts;
  switch (*inputs.selectedPaymentMethod) {
    case PaymentModeType::card:
      // Tap on phone counts only in card mode. It swaps the texts and sets its own picture, while
      // the card reader keeps the layout's illustration.
      texts = inputs.isTapOnPhone
                  ? ModeTexts{"Initiating card reader", "Ask the customer to tap their card on the phone.", true,
                              "TapOnPhoneConfirm"}
                  : ModeTexts{"Card", "Please proceed to accept card payments.", true, nullptr};
      break;
    case PaymentModeType::smsPay:
      texts = ModeTexts{"SMS Pay", "Verify the phone number you intend to use for the payment request.", false, nullptr};
      break;
    case PaymentModeType::cash:
      texts = ModeTexts{"Cash", "Confirm if the cash was collected from the customer.", true, nullptr};
      break;
    default:
      break;
  }
  if (!texts) return;
  titleLbl->setText(localize(texts->title));
  subtitleLbl->setText(localize(texts->subtitle));
  // The illustration and the mobile field take turns. SMS Pay hides the picture and shows the
  // field; card and cash do the reverse.
  cashReceivedIcon->hidden = !texts->showsIllustration;
  if (texts->illustration) cashReceivedIcon->image = Image::named(texts->illustration);
  mobileNoTF->hidden = texts->showsIllustration;
}

bool CashAndSmsPayPopupVC::shouldChangeCharacters(TextField& field, Utf16Range range, const std::string& replacement) {
  // The edit is judged on the field's current text and the UTF-16 range being replaced. A false
  // result drops the keystroke.
  return PaymentEntryRules::acceptsEdit(field.text, range.location, range.length, replacement);
}

void CashAndSmsPayPopupVC::textFieldDidEndEditing(TextField& field, DidEndEditingReason) {
  // Only SMS Pay checks the number. In other modes the button keeps its look.
  if (!isSmsPay()) return;
  confirmLooksActive_ = PaymentEntryRules::isFullMobileNumber(field.text);
  update();
}

void CashAndSmsPayPopupVC::dismissThen(std::function<void()> action) {
  // The action runs only once the dismissal has finished, and an empty closure is skipped.
  dismiss(true, [action = std::move(action)] {
    if (action) action();
  });
}

void CashAndSmsPayPopupVC::confirmBtnAction() {
  // The number goes as it stands, also when the button shows its inactive look.
  const std::string mobile = isSmsPay() ? mobileNoTF->textFIeld->text : std::string();
  // The mobile text is read before the dismissal, and completion is copied at tap time. The
  // closure therefore never reads the field after the sheet has gone.
  dismissThen([answer = completion, mobile] {
    if (answer) answer(mobile);
  });
}

void CashAndSmsPayPopupVC::backBtnAction() { dismissThen(closeCompletion); }
void CashAndSmsPayPopupVC::tidSelectionAction() { dismissThen(tidCompletion); }

}  // namespace kassio
