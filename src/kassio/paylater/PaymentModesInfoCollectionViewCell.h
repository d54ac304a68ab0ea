#pragma once

#include "kassio/platform/ui/Cell.h"
#include "kassio/platform/ui/ImageView.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/StackView.h"

namespace kassio {

// One step of a payment mode's help: its picture over its text.
class PaymentModesInfoCollectionViewCell final : public platform::Cell {
  KASSIO_CELL(PaymentModesInfoCollectionViewCell)
 public:
  static constexpr const char* reuseIdentifier = "PaymentModesInfoCollectionViewCell";
  // The picture's height and the room around the text: a card is this much taller than its text.
  static constexpr double pictureHeight = 200;
  static constexpr double heightBesideText = 240;

  KASSIO_OUTLET(platform::StackView, containerView);
  KASSIO_OUTLET(platform::ImageView, imageView);
  KASSIO_OUTLET(platform::Label, infoTextLabel);

 protected:
  void loadView() override;
};

}  // namespace kassio
