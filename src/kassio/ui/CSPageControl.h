#pragma once

#include <optional>

#include "kassio/platform/ui/Image.h"
#include "kassio/platform/ui/PageControl.h"

namespace kassio {

// The module's page indicator drawn with images: one image for the current page's dot and one
// for the others. Renderers that draw plain dots use the tint colours, which the owner sets to
// the images' own colours.
class CSPageControl : public platform::PageControl {
 public:
  std::optional<platform::Image> selectedImage;
  std::optional<platform::Image> unselectedImage;

  void describe(nlohmann::ordered_json& out) const override;
};

}  // namespace kassio
