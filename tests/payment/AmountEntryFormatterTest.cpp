#include <gtest/gtest.h>

#include "kassio/payment/AmountEntryFormatter.h"

namespace kassio {
namespace {

TEST(CurrencyInputFormatting, DigitsAreHundredthsWithIndianGrouping) {
  const std::pair<const char*, const char*> cases[] = {
      {"123456", "1,234.56"},
      {"120", "1.20"},
      {"5", "0.05"},
      {"100", "1.00"},
      {"10", "0.10"},
      {"0005", "0.05"},
      {"12345678", "1,23,456.78"},
      {"1234567890", "1,23,45,678.90"},
      // What the field shows, typed into once more: the separators drop out and the digits shift.
      {"1,234.56", "1,234.56"},
      {"1,234.567", "12,345.67"},
      {"1,234.5", "123.45"},
      {"$1.2x3", "1.23"},
      // Only the ASCII digits count; other scripts' digits are dropped like any other character.
      {"\xD9\xA3" "12", "0.12"},
      // No digit, or nothing but zeros: the field is cleared.
      {"", ""},
      {"0", ""},
      {"0.00", ""},
      {"abc", ""},
      // Longer than a double holds exactly: every digit is kept, none is rounded.
      {"12345678901234567890123", "12,34,56,78,90,12,34,56,78,901.23"},
      {"9007199254740993", "9,00,71,99,25,47,409.93"},
  };
  for (const auto& [typed, shown] : cases) EXPECT_EQ(currencyInputFormatting(typed), shown) << typed;
}

}  // namespace
}  // namespace kassio
