/*
 * Drives the pay-later carousel. setUp styles the indicator, fills the carousel with the five
 * pages and schedules settleIn, which reloads the rows once more. fill sizes each cell and sets
 * its picture and text. didEndDecelerating turns the carousel's offset into the indicator's page
 * and reports it to the owner.
 */
#include "kassio/paylater/PaylaterIntroductionCollectionViewManager.h"

#include <algorithm>

#include "kassio/paylater/BundleImage.h"
#include "kassio/paylater/ListPaging.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/RunLoop.h"
#include "kassio/platform/foundation/Weakly.h"
#include "kassio/platform/text/Localization.h"

namespace kassio {

using namespace platform;

std::vector<InfoStep> PaylaterIntroductionCollectionViewManager::pages() {
  // The pages are built anew on each call, so each caller gets texts in the language current at
  // that moment.
  return {
      {localize("We are introducing a new feature:\nPay Later\n\nKeep track of all the payments and settle them "
                "later."),
       "pl1"},
      {localize("Just click on the pay later payment mode and record the payment details."), "pl2"},
      {localize("You can see the pay later transactions for the day in the transactions tab."), "pl3"},
      {localize("Scroll down on the dashboard and you can see all the pay later customers."), "pl4"},
      {localize("Settle the complete or partial pay later amount of the customer using the other payment modes."),
       "pl5"},
  };
}

void PaylaterIntroductionCollectionViewManager::styleIndicator(CSPageControl& indicator) {
  // When an asset is missing, that image is left as none.
  indicator.selectedImage = bundleImage(selectedIndicatorImage);
  indicator.unselectedImage = bundleImage(unselectedIndicatorImage);
  // The colours the two images are drawn in.
  indicator.currentPageIndicatorTintColor = Color{0x00, 0x5B, 0xAC, 1};
  indicator.pageIndicatorTintColor = Color{0xC5, 0xCD, 0xD6, 1};
}

void PaylaterIntroductionCollectionViewManager::setUp(const std::shared_ptr<ListView>& carousel,
                                                      const std::shared_ptr<CSPageControl>& indicator) {
  collectionView = carousel;
  pageControl = indicator;
  carousel->scrollDirection = ListView::ScrollDirection::horizontal;
  carousel->isPagingEnabled = true;
  carousel->interitemSpacing = minimumInteritemSpacing;
  styleIndicator(*indicator);
  attach(*carousel);
  // The pages show at once; settleIn reloads them later.
  setRows(pages(), *carousel);
  // Without a run loop, settleIn never runs and items stays empty.
  if (auto loop = Platform::current().runLoop)
    loop->asyncAfter(itemsDelay, weakly(this, &PaylaterIntroductionCollectionViewManager::settleIn));
}

// The placeholders arrive and the carousel reloads; its cells make their entrance (shifted 30
// points down and transparent, rising into place 0.05 s apart over 0.3 s each), which the
// headless kit runs at once: they end in place and opaque.
void PaylaterIntroductionCollectionViewManager::settleIn() {
  // items is filled before the reload, even though the rows come from pages().
  items.assign(pageCount, std::string{});
  auto carousel = collectionView.lock();
  if (!carousel) return;
  setRows(pages(), *carousel);
  // Setting each row opaque makes the cells end visible after their entrance.
  for (const auto& cell : carousel->rows()) cell->alpha = 1;
}

Size PaylaterIntroductionCollectionViewManager::sizeForItem(const ListView& carousel) {
  const auto& frame = carousel.frame.size;
  // For example, a 334 by 400 carousel gives 324 by 390 pages; a frame under 10 points gives 0 in
  // that direction.
  return {std::max(frame.width - 10, 0.0), std::max(frame.height - 10, 0.0)};
}

void PaylaterIntroductionCollectionViewManager::fill(PaylaterIntroCollectionViewCell& cell, const InfoStep& page,
                                                     IndexPath) {
  // Without a live carousel, the cell keeps its current size.
  if (auto carousel = collectionView.lock()) cell.frame.size = sizeForItem(*carousel);
  cell.imageView->image = bundleImage(page.imageName);
  cell.textLabel->setText(page.text);
}

void PaylaterIntroductionCollectionViewManager::didEndDecelerating(ListView& list) {
  const int page = restingPage(list, pageCount);
  auto indicator = pageControl.lock();
  if (indicator) indicator->currentPage = page;
  // Reports the indicator's page when there is an indicator, otherwise the computed page. For
  // example, coming to rest at offset 334 on a 334-wide list reports page 1.
  if (swipeCompletion) swipeCompletion(indicator ? indicator->currentPage : page);
}

}  // namespace kassio
