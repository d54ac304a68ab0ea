/*
 * Builds a preview sheet. make() creates the screen, and loadView() lays out the sheet and wires
 * both buttons to close(). update() copies the two optional inputs into the labels, showing a
 * missing one as empty text.
 */
#include "kassio/payment/PreviewPopupVC.h"

#include "kassio/payment/PopupLook.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/Elements.h"
#include "kassio/platform/ui/NavigationController.h"

namespace kassio {

using namespace platform;

namespace {

// Top of the sheet in the 844-point-high view. The sheet's height is derived from it, so 500 gives
// a 344-point sheet that ends at the bottom edge.
constexpr double kSheetTop = 500;

}  // namespace

std::shared_ptr<PreviewPopupVC> PreviewPopupVC::make(Inputs inputs) {
  auto popup = makeScreen<Self>(std::move(inputs));
  // Presented over the current context so the presenting screen stays visible through the dimmed
  // backdrop.
  popup->modalPresentationStyle = ModalPresentationStyle::overCurrentContext;
  return popup;
}

// A dimmed backdrop with the sheet at the bottom: the title with the back button, the text,
// and "Go Back" at the foot.
void PreviewPopupVC::loadView() {
  setView(makeView({.box = {.size = {390, 844}, .background = popup::backdrop}}));
  auto& sheet = add(containerBgView, makeStack({.spacing = 16, .box = {.origin = {0, kSheetTop},
                                                                       .size = {390, 844 - kSheetTop},
                                                                       .cornerRadius = 20}}));
  auto& header = add(headerRow, sheet, makeStack({.axis = LayoutAxis::horizontal, .spacing = 8}));
  add(vcTitleLabel, header, makeLabel({.font = Font{"Lato-Regular", 14}, .color = popup::darkText, .lines = 0}));
  onTap(add(backButton, header,
            makeButton({.image = Image::named("imgRedClose").withRenderingMode(ImageRenderingMode::alwaysTemplate),
                        .box = {.size = {32, 32}}})),
        KASSIO_ACTION(backButtonAction));
  // The tint takes effect because the close image renders as a template.
  backButton->tintColor = popup::darkText;
  add(descLabel, sheet, makeLabel({.font = Font{"Lato-Medium", 14}, .color = popup::darkText, .lines = 0}));
  auto& foot = add(buttonBackView, sheet, makeStack());
  onTap(add(goBackButton, foot, makeButton({.font = Font{"Lato-Semibold", 16}, .titleColor = Color::white(),
                                            .box = {.size = {0, 48}, .background = popup::green, .cornerRadius = 13}})),
        KASSIO_ACTION(goBackButtonAction));
}

void PreviewPopupVC::update() {
  vcTitleLabel->setText(inputs.vcTitle.value_or(""));
  descLabel->setText(inputs.descText.value_or(""));
  // Sets the sheet's corner radius of 20 and a black shadow, after the texts are filled.
  popup::applySheetLook(*containerBgView, 20, Shadow{Color::black(), 0.3, 3, {0, 0}});
  goBackButton->setTitle(localize("Go Back"));
}

void PreviewPopupVC::close() {
  // Without a navigation controller the screen was presented, so dismiss is the way back.
  if (auto* stack = navigationController()) {
    stack->popViewController(true);
  } else {
    dismiss(true);
  }
}

}  // namespace kassio
