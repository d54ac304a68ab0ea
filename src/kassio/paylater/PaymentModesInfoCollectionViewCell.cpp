/*
 * Builds a help card as a stack: a picture of fixed height above a multi-line, left-aligned label.
 * When the host has configured a theme, it then restyles the label from that theme and gives it a
 * localised text.
 */
#include "kassio/paylater/PaymentModesInfoCollectionViewCell.h"

#include "kassio/entry/KassioState.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/Elements.h"

namespace kassio {

using namespace platform;

void PaymentModesInfoCollectionViewCell::loadView() {
  auto& card = add(containerView, makeStack({.spacing = 24}));
  add(imageView, card, makeImageView({.box = {.size = {0, pictureHeight}}}));
  add(infoTextLabel, card, makeLabel({.font = Font{"OpenSans-Regular", 14}, .color = Color{0x17, 0x1F, 0x12, 1},
                                      .lines = 0, .alignment = TextAlignment::left}));

  // The theme's look, when the host has configured one.
  const auto& state = KassioState::shared();
  // Both the colours and the font must be set. Otherwise the label keeps the layout's own font and
  // colour and gets no text here.
  if (!state.appColors || !state.appFont) return;
  infoTextLabel->textColor = state.appColors->textColor.primaryColor;
  infoTextLabel->textAlignment = TextAlignment::left;
  infoTextLabel->numberOfLines = 0;
  infoTextLabel->font = state.appFont->interRegular(16);
  infoTextLabel->backgroundColor = Color::clear();
  infoTextLabel->setText(localize("Tap here to experience easy, seemless debit and credit card transaction for Visa, "
                                  "Mastercard, Diners and Amex"));
}

}  // namespace kassio
