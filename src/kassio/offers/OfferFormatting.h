#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kassio/platform/ui/Color.h"

namespace kassio {

// Texts and colours of the offer panels, the same whatever the process locale.

// The value with two decimals, rounded as printf's "%.2f" does: 1000 → "1000.00".
std::string twoDecimals(double value);

// The shortest decimal text that reads back as the value, with at least one fraction digit:
// 12.5 → "12.5", 10 → "10.0", 0.25 → "0.25"; beyond 2^53 in exponent form ("1e+16").
std::string shortestDecimal(double value);

// A banner colour from the backend, which may come without its "#": a text containing none gets
// one in front. None when the text is not "#RRGGBB".
std::optional<platform::Color> bannerColor(std::string_view text);

}  // namespace kassio
