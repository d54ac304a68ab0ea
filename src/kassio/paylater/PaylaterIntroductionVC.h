#pragma once

#include <memory>
#include <tuple>

#include "kassio/paylater/PaylaterIntroductionCollectionViewManager.h"
#include "kassio/platform/json/JsonField.h"
#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/ListView.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/StackView.h"
#include "kassio/ui/CSPageControl.h"

namespace kassio {

// The pay-later introduction shown over the pay-later details the first time they open: five
// pages the merchant swipes through, a page indicator that follows, and a button that reads
// Skip, or Done on the last page; either closes the introduction.
class PaylaterIntroductionVC final : public platform::Screen {
  KASSIO_SCREEN(PaylaterIntroductionVC)
 public:
  struct Inputs {
    static constexpr auto jsonFields = std::make_tuple();
  };
  static std::shared_ptr<Self> make(Inputs inputs = {});

  Inputs inputs;
  int currentPage = 0;  // the page the carousel rests on
  static constexpr auto stateFields = std::make_tuple(platform::jsonField("currentPage", &Self::currentPage));

  // Made on first use and kept for the screen's life.
  const std::shared_ptr<PaylaterIntroductionCollectionViewManager>& collectionViewManager();

  KASSIO_OUTLET(platform::StackView, containerView);
  KASSIO_OUTLET(platform::CollectionView, collectionView);
  KASSIO_OUTLET(CSPageControl, customPageControl);
  KASSIO_OUTLET(platform::Button, skipButton);

  void skipButtonTapped();

 protected:
  void loadView() override;
  void viewDidLoad() override;
  void update() override;

 private:
  void pageDidChange(int page);

  std::shared_ptr<PaylaterIntroductionCollectionViewManager> collectionViewManager_;
};

}  // namespace kassio
