/*
 * Builds the fixed-size card for a returning customer: a white box with rounded, bordered edges
 * holding a horizontal row of a 24-point icon and a label of up to two lines.
 */
#include "kassio/paylater/CustomerRecogCollectionViewCell.h"

#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/Elements.h"

namespace kassio {

using namespace platform;

void CustomerRecogCollectionViewCell::loadView() {
  frame.size = size;
  auto& card = add(bgView, makeView({.box = {.size = size, .background = Color::white()}}));
  auto& row = add(containerView, card, makeStack({.axis = LayoutAxis::horizontal, .spacing = 8}));
  add(iconImageView, row, makeImageView({.box = {.size = {24, 24}}}));
  add(detailTextLabel, row,
      makeLabel({.font = Font{"Inter-Regular", 12}, .color = Color{0x17, 0x1F, 0x12, 1}, .lines = 2}));

  bgView->cornerRadius = 5;
  // Clipping keeps the row's contents inside the rounded corners.
  bgView->clipsToBounds = true;
  bgView->borderWidth = 0.7;
  bgView->borderColor = Color{0x78, 0x72, 0x72, 1};
  // The label shows this text until its presenter sets the attributed text.
  detailTextLabel->setText(localize("Spent $30,000 in 8 visits."));
}

}  // namespace kassio
