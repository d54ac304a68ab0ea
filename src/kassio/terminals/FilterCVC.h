#pragma once

#include "kassio/platform/ui/Cell.h"
#include "kassio/platform/ui/Label.h"

namespace kassio {

// A small tag in a terminal row: "MID : " and the merchant id's name.
class FilterCVC final : public platform::Cell {
  KASSIO_CELL(FilterCVC)
 public:
  static constexpr double height = 23;
  // The tag's text is its name behind this prefix.
  static constexpr const char* prefix = "MID : ";

  KASSIO_OUTLET(platform::Label, lblName);

 protected:
  void loadView() override;
};

}  // namespace kassio
