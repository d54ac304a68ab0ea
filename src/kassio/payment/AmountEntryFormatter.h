#pragma once

#include <string>
#include <string_view>

namespace kassio {

// The amount field's text as the merchant types it: the digits of the text are hundredths of a
// rupee, shown with Indian grouping and two decimals ("123456" -> "1,234.56", "5" -> "0.05").
// Everything but the digits 0 to 9 is dropped, so re-formatting a formatted text gives it back.
// Text without a non-zero digit gives the empty text. Every digit counts, however many there are.
std::string currencyInputFormatting(std::string_view text);

}  // namespace kassio
