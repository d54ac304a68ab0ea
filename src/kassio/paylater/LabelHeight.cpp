#include "kassio/paylater/LabelHeight.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/ViewCapture.h"

namespace kassio {

namespace {

// A PNG's height in pixels, from its header chunk; 0 when the data is not a PNG.
std::uint32_t pngHeight(const std::vector<std::uint8_t>& png) {
  static constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (png.size() < 24 || !std::equal(std::begin(signature), std::end(signature), png.begin())) return 0;
  if (png[12] != 'I' || png[13] != 'H' || png[14] != 'D' || png[15] != 'R') return 0;
  return std::uint32_t{png[20]} << 24 | std::uint32_t{png[21]} << 16 | std::uint32_t{png[22]} << 8 | png[23];
}

}  // namespace

double labelHeight(const std::string& text, const platform::Font& font, double width) {
  const auto& platform = platform::Platform::current();
  if (text.empty() || !(width > 0) || !platform.viewCapture || !(platform.screenScale > 0)) return 0;
  // Only the height is read, so the label is laid out at its width with no height of its own.
  auto label = std::make_shared<platform::Label>();
  label->setText(text);
  label->font = font;
  label->numberOfLines = 0;
  label->frame.size = {width, 0};
  return pngHeight(platform.viewCapture->pngData(*label, platform.screenScale)) / platform.screenScale;
}

}  // namespace kassio
