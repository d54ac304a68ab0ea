/*
 * Builds the offer card once. A fixed 177×62 frame holds a rounded, clipped stack with a thin
 * white border on the default background. Inside are two white labels: the title in 13-point
 * semibold above the description in 12-point regular. The list adapter fills in the texts and may
 * replace the background and text colours for each offer.
 */
#include "kassio/offers/PaymentOfferBannersCollectionViewCell.h"

#include "kassio/platform/ui/Elements.h"

namespace kassio {

using namespace platform;

void PaymentOfferBannersCollectionViewCell::loadView() {
  frame.size = size;
  auto& card = add(containerView, makeStack({.spacing = 2,
                                             .box = {.size = size,
                                                     .background = defaultBackground,
                                                     .cornerRadius = 8,
                                                     .border = Color::white(),
                                                     .borderWidth = 1,
                                                     .clipsToBounds = true}}));
  add(lblTitle, card, makeLabel({.font = Font{"Inter-SemiBold", 13}, .color = Color::white()}));
  add(lblDesc, card, makeLabel({.font = Font{"Inter-Regular", 12}, .color = Color::white()}));
}

}  // namespace kassio
