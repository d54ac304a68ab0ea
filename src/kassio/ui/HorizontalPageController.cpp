#include "kassio/ui/HorizontalPageController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kassio {

std::optional<platform::Rect> HorizontalPageController::indicatorBar(platform::Size size) const {
  if (totalPageCount < 1 || !std::isfinite(indicatorOffset)) return std::nullopt;
  // 2^63: the first whole number past the signed 64-bit range, exact as a double.
  constexpr double kPast64Bits = 9223372036854775808.0;
  const double nearest = std::round(indicatorOffset);
  if (nearest < -kPast64Bits || nearest >= kPast64Bits) return std::nullopt;

  const double half = size.width / 2;
  double x = std::min(half * indicatorOffset / totalPageCount, size.width - half);
  // On the last page the bar rests against the trailing edge.
  const auto page = static_cast<std::int64_t>(nearest);
  if (page < INT64_MAX && page + 1 == totalPageCount)
    x = half;
  else if (x < 0)
    x = 0;
  return platform::Rect{{x, 0}, {half, size.height}};
}

void HorizontalPageController::describe(nlohmann::ordered_json& out) const {
  View::describe(out);
  out["selectedColor"] = platform::colorJson(selectedColor);
  out["totalPageCount"] = totalPageCount;
  out["indicatorOffset"] = std::isfinite(indicatorOffset) ? nlohmann::ordered_json(indicatorOffset) : nullptr;
}

}  // namespace kassio
