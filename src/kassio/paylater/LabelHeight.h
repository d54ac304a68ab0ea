#pragma once

#include <string>

#include "kassio/platform/ui/Font.h"

namespace kassio {

// The height a label of `width` points takes for `text` in `font`, on as many lines as it needs,
// broken between words: measured by laying the label out through the platform's view capture
// at the screen's scale, so it is the height the label is drawn with. 0 for an empty text, and
// when the platform has no view capture to measure with.
double labelHeight(const std::string& text, const platform::Font& font, double width);

}  // namespace kassio
