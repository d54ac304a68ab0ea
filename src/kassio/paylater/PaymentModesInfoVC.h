#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "kassio/entry/PaymentModeType.h"
#include "kassio/paylater/PaymentModesInfoCollectionViewManager.h"
#include "kassio/platform/json/JsonField.h"
#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/ImageView.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/ListView.h"
#include "kassio/platform/ui/PageControl.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/StackView.h"

namespace kassio {

// A card explaining one payment mode: the mode's icon and name on top, its help steps as pages
// the merchant swipes through, and a page control under them. Close dismisses it.
class PaymentModesInfoVC final : public platform::Screen {
  KASSIO_SCREEN(PaymentModesInfoVC)
 public:
  struct Inputs {
    // Set by the creator; without one the card shows no steps.
    std::optional<PaymentModeType> paymentModeType{};
    static constexpr auto jsonFields = std::make_tuple(platform::jsonField("paymentModeType", &Inputs::paymentModeType));
  };
  static std::shared_ptr<Self> make(Inputs inputs);

  // A mode's title and icon for the card's heading; none for the modes without a tile.
  struct Heading {
    std::string title;
    std::string icon;
  };
  static std::optional<Heading> heading(PaymentModeType mode);

  Inputs inputs;

  // Made on first use and kept for the screen's life.
  const std::shared_ptr<PaymentModesInfoCollectionViewManager>& collectionViewManager();

  KASSIO_OUTLET(platform::StackView, containerView);
  KASSIO_OUTLET(platform::ImageView, paymentModesIcon);
  KASSIO_OUTLET(platform::Label, titleLabel);
  KASSIO_OUTLET(platform::Button, closeButton);
  KASSIO_OUTLET(platform::CollectionView, collectionView);
  KASSIO_OUTLET(platform::PageControl, pageIndicatorView);

  void closeButtonTapped();

 protected:
  void loadView() override;
  void viewDidLoad() override;

 private:
  std::shared_ptr<PaymentModesInfoCollectionViewManager> collectionViewManager_;

  KASSIO_OUTLET(platform::StackView, headerRow);
};

}  // namespace kassio
