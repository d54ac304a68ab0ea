#pragma once

#include <optional>
#include <string>

#include "kassio/platform/ui/AttributedString.h"
#include "kassio/platform/ui/Font.h"

namespace kassio {

// The fonts of the three parts of a currency text: the prefix with its space, the whole part
// with its ".", and the decimals. An absent font leaves the run to the label's own font.
struct CurrencyFonts {
  std::optional<platform::Font> currencyFont{};
  std::optional<platform::Font> beforeDecimalFont{};
  std::optional<platform::Font> afterDecimalFont{};
};

// The value written with `places` fraction digits, as printf's "%.Nf" writes it in the C locale
// ("nan" and "inf" included): the point is a "." whatever the process locale. A negative count
// counts as 0.
std::string roundToDecimalPoint(double value, int places);

// The value in the en_US way: thousands grouped with ",", at most three fraction digits and no
// trailing zeros (1234.5 -> "1,234.5").
std::string withCommas(double value);

// The value rounded to `places` fraction digits, ties away from zero. A value too large to scale
// has no fraction digits to round and comes back as it is.
double roundToDecimal(double value, int places);

// The amount as a currency text without prefix: "1,234.50". At least two decimals are shown;
// a value that is not finite shows as "0.00".
std::string makeAmountRoundedToDecimal(double value, int roundedTo);

// The amount as styled text: prefix and one space in the currency font, then "1,234." in the
// before-decimal font, then "50" in the after-decimal font.
platform::AttributedString toCurrencyString(double value, const std::string& currencyPrefix,
                                            const CurrencyFonts& fonts, int roundedTo);

// As toCurrencyString, with absent fonts falling back to the caption style for the prefix and
// the body style for the digits.
platform::AttributedString toCurrencyStringDot(double value, const std::string& currencyPrefix,
                                               const CurrencyFonts& fonts, int roundedTo);

}  // namespace kassio
