#pragma once

#include <optional>

#include "kassio/platform/ui/Color.h"
#include "kassio/platform/ui/Geometry.h"
#include "kassio/platform/ui/View.h"

namespace kassio {

// A page-position bar under a horizontally paged list: one rounded bar, half the view's width,
// that slides with the page the list rests on. It clips to its bounds; its corners are rounded
// by half its height.
class HorizontalPageController final : public platform::View {
 public:
  HorizontalPageController() { clipsToBounds = true; }
  std::string kind() const override { return "pageBar"; }

  std::optional<platform::Color> selectedColor;  // black when none is set
  int totalPageCount = 0;
  double indicatorOffset = 0;  // the page, possibly between two while the list moves

  // The bar within a view of `size`; none when there is nothing to draw: no pages, or an offset
  // that is not finite or whose nearest whole number does not fit 64 bits.
  std::optional<platform::Rect> indicatorBar(platform::Size size) const;

  void describe(nlohmann::ordered_json& out) const override;
};

}  // namespace kassio
