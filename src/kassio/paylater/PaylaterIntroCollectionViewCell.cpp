/*
 * Builds one introduction page: a vertical stack with a 220-point-tall image above a centred label
 * that wraps to as many lines as it needs.
 */
#include "kassio/paylater/PaylaterIntroCollectionViewCell.h"

#include "kassio/paylater/PaylaterIntroductionCollectionViewManager.h"
#include "kassio/platform/ui/Elements.h"

namespace kassio {

using namespace platform;

void PaylaterIntroCollectionViewCell::loadView() {
  auto& page = add(pageStack, makeStack({.spacing = 20}));
  add(imageView, page, makeImageView({.box = {.size = {0, 220}}}));
  // With lines set to 0, the label's text is never cut short.
  add(textLabel, page, makeLabel({.font = Font{"Inter-Regular", 16}, .color = Color{0x17, 0x1F, 0x12, 1},
                                  .lines = 0, .alignment = TextAlignment::center}));
  // Until it is filled the cell reads as the last page.
  textLabel->setText(PaylaterIntroductionCollectionViewManager::pages().back().text);
}

}  // namespace kassio
