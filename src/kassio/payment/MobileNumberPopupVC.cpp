/*
 * loadView builds the sheet, and viewDidLoad makes the screen its own field's delegate. update
 * re-applies the look and texts, colouring Submit from submitLooksActive_. Edits pass through
 * PaymentEntryRules.acceptsEdit, and leaving the field recomputes that flag. Submit either shows
 * the rule's message or dismisses and then hands the number on. Back dismisses and runs
 * closeCompletion.
 */
#include "kassio/payment/MobileNumberPopupVC.h"

#include "kassio/payment/PaymentEntryRules.h"
#include "kassio/payment/PopupLook.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/Elements.h"
#include "kassio/ui/AlertPresenter.h"

namespace kassio {

using namespace platform;

namespace {

// The sheet's origin is 844 - 300 = 544, so it sits at the bottom of the 844-point screen.
constexpr double kSheetHeight = 300;

}  // namespace

std::shared_ptr<MobileNumberPopupVC> MobileNumberPopupVC::make() {
  auto popup = std::make_shared<Self>();
  popup->modalPresentationStyle = ModalPresentationStyle::overCurrentContext;
  return popup;
}

// A dimmed backdrop with the sheet at the bottom: the title with the back button, the mobile
// field and "Submit".
void MobileNumberPopupVC::loadView() {
  setView(makeView({.box = {.size = {390, 844}, .background = popup::backdrop}}));
  auto& sheet = add(containerView, makeStack({.spacing = 20,
                                              .box = {.origin = {0, 844 - kSheetHeight}, .size = {390, kSheetHeight},
                                                      .cornerRadius = 30}}));
  auto& header = add(headerRow, sheet, makeStack({.axis = LayoutAxis::horizontal, .spacing = 8}));
  add(titlelabel, header, makeLabel({.font = Font{"Lato-Semibold", 18}, .color = popup::darkText, .lines = 0}));
  onTap(add(backBtn, header,
            makeButton({.image = Image::named("imgRedClose").withRenderingMode(ImageRenderingMode::alwaysTemplate),
                        .box = {.size = {32, 32}}})),
        KASSIO_ACTION(backBtnAction));
  backBtn->tintColor = popup::darkText;
  add(mobileNoTF, sheet, CustomTextField::make());
  onTap(add(submitBtn, sheet, makeButton({.font = Font{"Lato-Semibold", 16}, .titleColor = Color::white(),
                                          .box = {.size = {0, 48}, .background = popup::green, .cornerRadius = 13,
                                                  .clipsToBounds = true}})),
        KASSIO_ACTION(submitBtnAction));
}

void MobileNumberPopupVC::viewDidLoad() {
  auto& field = *mobileNoTF->textFIeld;
  // This relies on the screen being owned by a shared_ptr. The cast reaches the TextFieldDelegate
  // base.
  field.delegate = std::static_pointer_cast<Self>(shared_from_this());
  field.keyboardType = KeyboardType::numberPad;
}

void MobileNumberPopupVC::update() {
  popup::applySheetLook(*containerView, 30, popup::sheetShadow());
  titlelabel->setText(localize("Enter mobile number"));
  submitBtn->setTitle(localize("Submit"));
  // Only the colour follows submitLooksActive_. Nothing here disables the button, so
  // submitBtnAction still checks the number.
  popup::applyButtonLook(*submitBtn, submitLooksActive_ ? popup::green : popup::inactiveGrey);
  mobileNoTF->textLabel->setText(" " + localize("Enter mobile number") + " ");
  mobileNoTF->textFIeld->placeholder = localize("Enter mobile number");
}

bool MobileNumberPopupVC::shouldChangeCharacters(TextField& field, Utf16Range range, const std::string& replacement) {
  // The current text and the UTF-16 range go to acceptsEdit with its default limit of ten
  // characters.
  return PaymentEntryRules::acceptsEdit(field.text, range.location, range.length, replacement);
}

void MobileNumberPopupVC::textFieldDidEndEditing(TextField& field, DidEndEditingReason) {
  // This runs only when editing ends, so typing alone leaves the button's look as it was.
  submitLooksActive_ = !field.text.empty();
  update();
}

void MobileNumberPopupVC::submitBtnAction() {
  // The number is copied out so the dismiss handler still has it after the sheet and its field are
  // gone.
  const std::string mobile = mobileNoTF->textFIeld->text;
  if (auto message = PaymentEntryRules::mobilePopupRule(mobile)) {
    // The method returns before dismissing, so the sheet stays open under the message.
    showAlert(localize(*message), std::nullopt, false, shared_from_this());
    return;
  }
  // completion is copied into the handler, runs only once the dismissal finishes, and is skipped
  // when empty.
  dismiss(true, [answer = completion, mobile] {
    if (answer) answer(mobile);
  });
}

void MobileNumberPopupVC::backBtnAction() {
  dismiss(true, [answer = closeCompletion] {
    if (answer) answer();
  });
}

}  // namespace kassio
