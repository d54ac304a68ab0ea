#pragma once

#include "kassio/platform/ui/Cell.h"
#include "kassio/platform/ui/ImageView.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/StackView.h"

namespace kassio {

// One page of the pay-later introduction: a picture over a short text.
class PaylaterIntroCollectionViewCell final : public platform::Cell {
  KASSIO_CELL(PaylaterIntroCollectionViewCell)
 public:
  static constexpr const char* reuseIdentifier = "PaylaterIntroCollectionViewCell";

  KASSIO_OUTLET(platform::ImageView, imageView);
  KASSIO_OUTLET(platform::Label, textLabel);

 protected:
  void loadView() override;

 private:
  KASSIO_OUTLET(platform::StackView, pageStack);
};

}  // namespace kassio
