#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kassio/entry/InfoStep.h"
#include "kassio/paylater/PaylaterIntroCollectionViewCell.h"
#include "kassio/platform/ui/ListAdapter.h"
#include "kassio/ui/CSPageControl.h"

namespace kassio {

// The pay-later introduction's carousel: five picture-and-text pages, one per screen width,
// with the page indicator following the page the carousel comes to rest on.
class PaylaterIntroductionCollectionViewManager final
    : public platform::ListAdapter<InfoStep, PaylaterIntroCollectionViewCell> {
 public:
  static constexpr int pageCount = 5;
  // The placeholders arrive, and the cells make their entrance, this long after setUp.
  static constexpr double itemsDelay = 0.33;
  static constexpr double minimumInteritemSpacing = 10;
  static constexpr double minimumLineSpacing = 10;
  static constexpr const char* selectedIndicatorImage = "pageControlIndicatorSelected";
  static constexpr const char* unselectedIndicatorImage = "pageControlIndicatorUnselected";

  // The five pages in order, texts localised now.
  static std::vector<InfoStep> pages();
  // The indicator's images, with the dot colours of those images for renderers that draw dots.
  static void styleIndicator(CSPageControl& pageControl);

  std::weak_ptr<platform::ListView> collectionView;
  std::weak_ptr<CSPageControl> pageControl;
  // Called with the new page after each swipe.
  std::function<void(int)> swipeCompletion;
  // Five empty placeholders once the carousel has settled in; the pages do not depend on them.
  std::vector<std::string> items;

  void setUp(const std::shared_ptr<platform::ListView>& carousel, const std::shared_ptr<CSPageControl>& indicator);
  // Each page fills the carousel less a 10-point margin each way.
  static platform::Size sizeForItem(const platform::ListView& carousel);

  // Entry points of the page layout's buttons, which this carousel does not use.
  void dropDownButtonTapped(platform::View* sender) { (void)sender; }
  void gotoDetailsButtonTapped(platform::View* sender) { (void)sender; }

  void didEndDecelerating(platform::ListView& list) override;

 protected:
  void fill(PaylaterIntroCollectionViewCell& cell, const InfoStep& page, platform::IndexPath) override;

 private:
  void settleIn();
};

}  // namespace kassio
