#include "kassio/dashboard/NumberExtensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "kassio/platform/text/DecimalReading.h"
#include "kassio/platform/text/NumberFormatter.h"

namespace kassio {

namespace {

// Every double is written exactly within 1074 fraction digits; printf only pads zeros beyond.
constexpr int maxFractionDigits = 1074;
// The largest double has 309 digits before the point.
constexpr std::size_t maxWholeDigits = 309;

// Fallbacks of toCurrencyStringDot: the platform's caption and body text sizes.
constexpr double captionSize = 12;
constexpr double bodySize = 17;

struct CurrencyParts {
  std::string whole;     // "1,234."
  std::string decimals;  // "50"
};

// Rounds as printf does, then writes the en_US way with at least two decimals.
CurrencyParts currencyParts(double value, int roundedTo) {
  const std::optional<double> rounded = platform::readDecimal(roundToDecimalPoint(value, roundedTo));
  // NaN and infinity have no digits to show; like an unreadable amount they show as zero.
  // A value rounded to zero loses its sign too, so -0.001 never shows as "-0.00".
  const double amount = rounded && *rounded != 0 ? *rounded : 0.0;
  std::string text = withCommas(amount);
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return {text + ".", "00"};
  std::string decimals = text.substr(point + 1);
  if (decimals.size() == 1) decimals += '0';
  return {text.substr(0, point + 1), decimals};
}

platform::AttributedString currencyText(double value, const std::string& currencyPrefix,
                                        const CurrencyFonts& fonts, int roundedTo) {
  CurrencyParts parts = currencyParts(value, roundedTo);
  return {{platform::TextRun(currencyPrefix + " ", fonts.currencyFont),
           platform::TextRun(std::move(parts.whole), fonts.beforeDecimalFont),
           platform::TextRun(std::move(parts.decimals), fonts.afterDecimalFont)}};
}

}  // namespace

std::string roundToDecimalPoint(double value, int places) {
  const int digits = std::clamp(places, 0, maxFractionDigits);
  // to_chars writes what "%.Nf" writes in the C locale, whatever the process locale: a "," for
  // the point would make the text unreadable as a number.
  std::string text(maxWholeDigits + 2 + static_cast<std::size_t>(digits), '\0');
  const auto written =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, digits);
  text.resize(static_cast<std::size_t>(written.ptr - text.data()));
  return text;
}

std::string withCommas(double value) { return platform::NumberFormatter("en_US").string(value); }

double roundToDecimal(double value, int places) {
  const double scale = std::pow(10.0, places);
  const double scaled = value * scale;
  if (!std::isfinite(scaled) || scale == 0) return value;
  return std::round(scaled) / scale;
}

std::string makeAmountRoundedToDecimal(double value, int roundedTo) {
  const CurrencyParts parts = currencyParts(value, roundedTo);
  return parts.whole + parts.decimals;
}

platform::AttributedString toCurrencyString(double value, const std::string& currencyPrefix,
                                            const CurrencyFonts& fonts, int roundedTo) {
  return currencyText(value, currencyPrefix, fonts, roundedTo);
}

platform::AttributedString toCurrencyStringDot(double value, const std::string& currencyPrefix,
                                               const CurrencyFonts& fonts, int roundedTo) {
  const platform::Font body = platform::Font::systemFont(bodySize);
  return currencyText(value, currencyPrefix,
                      {.currencyFont = fonts.currencyFont.value_or(platform::Font::systemFont(captionSize)),
                       .beforeDecimalFont = fonts.beforeDecimalFont.value_or(body),
                       .afterDecimalFont = fonts.afterDecimalFont.value_or(body)},
                      roundedTo);
}

}  // namespace kassio
