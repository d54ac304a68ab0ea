/*
 * Shows the card reader's prompt over the current screen. make stores the picture name and the
 * line, and loadView lays out the sheet. viewDidLoad then fills the picture and label from the
 * stored strings. The close button dismisses the popup and only then calls completion.
 */
#include "kassio/payment/CardPOSPopup.h"

#include "kassio/payment/PopupLook.h"
#include "kassio/platform/ui/Elements.h"

namespace kassio {

using namespace platform;

std::shared_ptr<CardPOSPopup> CardPOSPopup::make(std::string imageName, std::string titleData) {
  auto popup = std::make_shared<Self>();
  popup->imageName = std::move(imageName);
  popup->titleData = std::move(titleData);
  popup->modalPresentationStyle = ModalPresentationStyle::overFullScreen;
  return popup;
}

// A card rising from the foot of a dimmed backdrop: the close button, the picture, the line.
void CardPOSPopup::loadView() {
  setView(makeView({.box = {.size = {390, 844}, .background = popup::backdrop}}));
  // The card's top at 524 plus its height of 320 ends it at the backdrop's foot, 844.
  auto& card = add(containerView, makeStack({.spacing = 16, .box = {.origin = {0, 524}, .size = {390, 320}}}));
  popup::applySheetLook(card, 30, popup::sheetShadow());
  onTap(add(btnClose, card,
            makeButton({.image = Image::named("imgRedClose").withRenderingMode(ImageRenderingMode::alwaysTemplate),
                        .box = {.size = {32, 32}}})),
        KASSIO_ACTION(btnCloseAction));
  btnClose->tintColor = popup::darkText;
  add(ivLogo, card, makeImageView({.box = {.size = {0, 120}}}));
  add(lblTitle, card, makeLabel({.font = Font{"Lato-Bold", 16}, .color = popup::darkText, .lines = 0,
                                 .alignment = TextAlignment::center}));
}

void CardPOSPopup::viewDidLoad() {
  ivLogo->image = Image::named(imageName);
  lblTitle->setText(titleData);
}

void CardPOSPopup::btnCloseAction() {
  // completion is copied when the close button is tapped, so the closure set at that moment runs
  // after the dismissal. An empty one is skipped.
  dismiss(true, [completion = completion] {
    if (completion) completion();
  });
}

}  // namespace kassio
