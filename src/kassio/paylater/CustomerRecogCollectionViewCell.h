#pragma once

#include "kassio/platform/ui/Cell.h"
#include "kassio/platform/ui/ImageView.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/StackView.h"

namespace kassio {

// A returning customer's card: a period icon beside what they spent in how many visits.
class CustomerRecogCollectionViewCell final : public platform::Cell {
  KASSIO_CELL(CustomerRecogCollectionViewCell)
 public:
  static constexpr const char* reuseIdentifier = "CustomerRecogCollectionViewCell";
  static constexpr platform::Size size{250, 50};

  KASSIO_OUTLET(platform::View, bgView);
  KASSIO_OUTLET(platform::StackView, containerView);
  KASSIO_OUTLET(platform::ImageView, iconImageView);
  KASSIO_OUTLET(platform::Label, detailTextLabel);

 protected:
  void loadView() override;
};

}  // namespace kassio
