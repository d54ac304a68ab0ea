/*
 * Formats offer amounts and colours. std::to_chars does not depend on the process locale, so
 * decimal points stay dots. twoDecimals gives fixed two-decimal text, shortestDecimal gives the
 * shortest text that reads back as the value, and bannerColor adds a missing "#" to a backend
 * colour before Color::fromHex parses it.
 */
#include "kassio/offers/OfferFormatting.h"

#include <charconv>
#include <cmath>

namespace kassio {

std::string twoDecimals(double value) {
  char buffer[400];  // the longest double in fixed notation with two decimals fits
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  // A failed conversion gives an empty string, never partial text.
  return error == std::errc{} ? std::string(buffer, end) : std::string{};
}

std::string shortestDecimal(double value) {
  constexpr double exponentFrom = 9007199254740992.0;  // 2^53: above it integers are no longer exact
  char buffer[64];
  // Values that are not finite are spelled out here, before to_chars, in lowercase words.
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
  const bool exponent = std::fabs(value) > exponentFrom;
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    exponent ? std::chars_format::scientific : std::chars_format::fixed);
  if (error != std::errc{}) return {};
  std::string text(buffer, end);
  // Fixed notation prints a whole value without a point, so 10 gives "10", which becomes "10.0".
  if (!exponent && text.find('.') == std::string::npos) text += ".0";
  return text;
}

std::optional<platform::Color> bannerColor(std::string_view text) {
  // A "#" anywhere in the text, not only in front, sends the text to fromHex unchanged.
  if (text.find('#') != std::string_view::npos) return platform::Color::fromHex(text);
  return platform::Color::fromHex("#" + std::string(text));
}

}  // namespace kassio
