#include "kassio/payment/AmountEntryFormatter.h"

#include <unicode/numberformatter.h>

namespace kassio {

namespace {

// Formats a decimal text the Indian way with up to three fraction digits. The digits go to ICU
// as text, not as a double, so a long run of digits is written exactly rather than rounded.
std::string indianGrouping(const std::string& decimal) {
  namespace number = icu::number;
  const number::LocalizedNumberFormatter format =
      number::NumberFormatter::withLocale(icu::Locale("en_IN"))
          .grouping(UNUM_GROUPING_AUTO)
          .precision(number::Precision::minMaxFraction(0, 3));
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString text = format.formatDecimal(decimal, status).toString(status);
  std::string result;
  if (U_FAILURE(status)) return result;
  return text.toUTF8String(result);
}

}  // namespace

std::string currencyInputFormatting(std::string_view text) {
  std::string digits;
  for (const char c : text) {
    if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
  }
  if (digits.empty()) return {};  // zero hundredths: the field is cleared

  // The last two digits are the paise: "5" is 0.05, "123456" is 1234.56.
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  const std::string decimal = digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);

  std::string formatted = indianGrouping(decimal);
  const std::size_t point = formatted.find('.');
  if (point == std::string::npos) return formatted + ".00";
  if (formatted.size() - point == 2) formatted += '0';
  return formatted;
}

}  // namespace kassio
