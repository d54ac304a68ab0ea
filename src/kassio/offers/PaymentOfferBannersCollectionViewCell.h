#pragma once

#include "kassio/platform/ui/Cell.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/StackView.h"

namespace kassio {

// A small offer card of the offer strip: the offer's name over its discount.
class PaymentOfferBannersCollectionViewCell final : public platform::Cell {
  KASSIO_CELL(PaymentOfferBannersCollectionViewCell)
 public:
  static constexpr const char* reuseIdentifier = "PaymentOfferBannersCollectionViewCell";
  static constexpr platform::Size size{177, 62};
  static constexpr platform::Color defaultBackground{0x1D, 0x47, 0x76, 1};

  KASSIO_OUTLET(platform::StackView, containerView);
  KASSIO_OUTLET(platform::Label, lblTitle);
  KASSIO_OUTLET(platform::Label, lblDesc);

 protected:
  void loadView() override;
};

}  // namespace kassio
