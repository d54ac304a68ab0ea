/*
 * Tests the page indicator bar: where its rectangle falls for a page count and offset, including
 * offsets that are out of range or not finite, and that it paints that area in its selected colour
 * and paints nothing when the offset is NaN.
 */
#include "kassio/ui/HorizontalPageController.h"

#include <gtest/gtest.h>

#include <limits>

#include "host/CairoViewCapture.h"
#include "render/RenderTestSupport.h"

namespace kassio {
namespace {

using platform::Color;
using platform::Rect;

// In a 100-point view of 4 pages the bar is 50 wide. An offset of 1 puts it at 12.5, while an
// offset on or rounding toward the last page (2.6, 3, 5) or a single page sets it at 50, flush
// with the right edge.
TEST(HorizontalPageController, BarFollowsThePageAndRestsAtTheEndOnTheLast) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    int pages;
    double offset;
    // A NaN offset, an infinite one, or ±1e19 (beyond the signed 64-bit range) draws nothing,
    // while 9.2e18 lies inside that range and rests at the end.
    std::optional<double> x;  // the bar's left edge in a 100-point view; none: nothing drawn
  } cases[] = {
      {0, 0, std::nullopt},  {4, 0, 0},        {4, 1, 12.5},          {4, 3, 50},       {4, 2.6, 50},
      {4, -1, 0},            {4, 5, 50},       {1, 0, 50},            {4, nan, std::nullopt},
      {4, inf, std::nullopt}, {4, -inf, std::nullopt}, {4, 1e19, std::nullopt}, {4, -1e19, std::nullopt},
      {4, 9.2e18, 50},
  };
  // Each case uses a fresh bar, so no setting carries over.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pages << " pages at " << c.offset);
    HorizontalPageController bar;
    bar.totalPageCount = c.pages;
    bar.indicatorOffset = c.offset;
    auto area = bar.indicatorBar({100, 4});
    // The presence is asserted first so the rectangle is never read from an empty optional.
    ASSERT_EQ(area.has_value(), c.x.has_value());
    if (area) {
      EXPECT_EQ(*area, (Rect{{*c.x, 0}, {50, 4}}));
    }
  }
}

TEST(HorizontalPageController, DrawsTheBarInItsColour) {
  auto bar = std::make_shared<HorizontalPageController>();
  // A 6-point-high frame puts the sampled row y=3 inside the bar.
  bar->frame = Rect{{0, 0}, {100, 6}};
  bar->selectedColor = Color{0x00, 0x5B, 0xAC, 1};
  bar->totalPageCount = 2;
  bar->indicatorOffset = 1;  // the last page: the right half
  host::CairoViewCapture capture;
  // Rendered at scale 1, so pixel coordinates match points.
  host::Picture picture(capture.pngData(*bar, 1), 1);
  ASSERT_EQ(picture.width(), 100);
  // A tolerance of 2 per channel allows for small rounding in the captured PNG.
  EXPECT_TRUE(host::Picture::near(picture.pixelAt(75, 3), *bar->selectedColor, 2));
  EXPECT_FALSE(host::Picture::near(picture.pixelAt(25, 3), *bar->selectedColor, 2));

  // NaN draws no bar, so the right half must not carry the colour.
  bar->indicatorOffset = std::numeric_limits<double>::quiet_NaN();
  host::Picture nothing(capture.pngData(*bar, 1), 1);
  EXPECT_FALSE(host::Picture::near(nothing.pixelAt(75, 3), *bar->selectedColor, 2));
}

}  // namespace
}  // namespace kassio
