/*
 * Tests the dashboard's number formatting. toCurrencyString and its dot variant split an amount
 * into three runs, each of which can take its own font: the prefix, the whole part with thousands
 * commas and the point, and the decimals. makeAmountRoundedToDecimal gives the same digits without
 * the prefix. roundToDecimalPoint writes as printf does, withCommas groups thousands, and
 * roundToDecimal rounds half away from zero. Tables of cases pin rounding, negative and large
 * decimal counts, NaN, infinities and independence from the process locale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <iterator>
#include <cmath>
#include <limits>

#include "kassio/dashboard/NumberExtensions.h"

namespace kassio {
namespace {

using platform::AttributedString;
using platform::Font;
using platform::TextRun;

// Shared by the tables below, so the not-a-number and infinite inputs sit in the same loops as
// ordinary amounts.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(CurrencyText, SplitsAtThePointWithAtLeastTwoDecimals) {
  // Each case is checked twice: once as runs, and once as the plain text made by joining whole and
  // decimals. The decimals are padded to at least two digits, so 1234.56 rounded to one place
  // shows "60".
  const struct {
    double value;
    int roundedTo;
    const char* whole;
    const char* decimals;
  } cases[] = {
      {1234.5, 2, "1,234.", "50"},
      {0, 2, "0.", "00"},
      {1234567, 2, "1,234,567.", "00"},
      {-1234.5, 2, "-1,234.", "50"},
      {2.675, 2, "2.", "67"},  // rounded as printf rounds: the double lies below 2.675
      {1.005, 2, "1.", "00"},
      {1234.56, 0, "1,235.", "00"},
      {1234.56, 1, "1,234.", "60"},
      {1234.5678, 3, "1,234.", "568"},
      {1.23456, 4, "1.", "235"},       // never more than three decimals
      {1234.56, -1, "1,235.", "00"},   // a negative count rounds to whole rupees
      {-0.001, 2, "0.", "00"},         // rounded away to zero: no "-0.00"
      {nan, 2, "0.", "00"},            // not a number: shown as zero, in the usual shape
      {inf, 2, "0.", "00"},
      {-inf, 2, "0.", "00"},
  };
  for (const auto& c : cases) {
    // Passing {} sets no fonts, so each expected TextRun carries no font. The prefix run is the
    // given "$" followed by one space.
    const AttributedString text = toCurrencyString(c.value, "$", {}, c.roundedTo);
    EXPECT_EQ(text, (AttributedString{{TextRun("$ "), TextRun(c.whole), TextRun(c.decimals)}}))
        << c.value << " to " << c.roundedTo << ": " << text.string();
    // For 1234.5 the plain text is "1,234." joined with "50", giving "1,234.50".
    EXPECT_EQ(makeAmountRoundedToDecimal(c.value, c.roundedTo), std::string(c.whole) + c.decimals) << c.value;
  }
}

TEST(CurrencyText, HugeAmountsKeepEveryDigit) {
  // runs.at(1) is the whole part. If fewer runs came back, at() would throw and fail the test
  // rather than read past the end.
  const std::string whole = toCurrencyString(1e300, "$", {}, 2).runs.at(1).text;
  std::string expected = "1";
  // A leading "1" and 100 groups of ",000" make 301 digits in 101 comma groups.
  for (int group = 0; group < 100; ++group) expected += ",000";
  EXPECT_EQ(whole, expected + ".");
  // 1e20 has 21 digits, which is seven groups of three.
  EXPECT_EQ(makeAmountRoundedToDecimal(1e20, 2), "100,000,000,000,000,000,000.00");
}

TEST(CurrencyText, EachPartInItsFont) {
  const Font prefix{"Lato-Bold", 24}, before{"Inter-Medium", 20}, after{"Inter-Regular", 12};
  EXPECT_EQ(toCurrencyString(1234.5, "$", {.currencyFont = prefix, .beforeDecimalFont = before,
                                           .afterDecimalFont = after}, 2),
            (AttributedString{{TextRun("$ ", prefix), TextRun("1,234.", before), TextRun("50", after)}}));
  // Only the given fonts are set; the dot variant falls back to the caption and body sizes.
  EXPECT_EQ(toCurrencyString(5, "Rs", {.afterDecimalFont = after}, 2),
            (AttributedString{{TextRun("Rs "), TextRun("5."), TextRun("00", after)}}));
  EXPECT_EQ(toCurrencyStringDot(5, "$", {.beforeDecimalFont = before}, 2),
            (AttributedString{{TextRun("$ ", Font::systemFont(12)), TextRun("5.", before),
                               TextRun("00", Font::systemFont(17))}}));
}

// Exact halves go to the even neighbour here, so 2.5 gives "2" and -1.5 gives "-2". A negative
// place count prints no decimals. Both differ from roundToDecimal below.
TEST(NumberExtensions, RoundToDecimalPointWritesAsPrintf) {
  const struct {
    double value;
    int places;
    const char* text;
  } cases[] = {
      {1234.5, 2, "1234.50"}, {1.005, 2, "1.00"}, {2.5, 0, "2"},   {-1.5, 0, "-2"},
      {1234.5, -3, "1234"},   {0.1, 20, "0.10000000000000000555"}, {nan, 2, "nan"},
      {inf, 2, "inf"},        {-inf, 1, "-inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(roundToDecimalPoint(c.value, c.places), c.text) << c.value;
  // For 1e300 at two places: 301 whole digits, the point and two decimals make 304 characters.
  EXPECT_EQ(roundToDecimalPoint(1e300, 2).size(), 301u + 3u);
}

TEST(NumberExtensions, RoundToDecimalPointIgnoresTheProcessLocale) {
  // The current numeric locale's name is copied before it is changed, so it can be put back at the
  // end. The checks below are EXPECTs, not ASSERTs, so the restore still runs when they fail.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
  // none_of stops at the first name that setlocale accepts and leaves that locale set. Several
  // spellings are tried because installed locale names differ between systems.
  if (std::none_of(std::begin(commaLocales), std::end(commaLocales),
                   [](const char* name) { return std::setlocale(LC_NUMERIC, name) != nullptr; })) {
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  // Under a comma locale, printf-style formatting would write "1234,50"; both helpers must still
  // write a point.
  EXPECT_EQ(roundToDecimalPoint(1234.5, 2), "1234.50");
  EXPECT_EQ(makeAmountRoundedToDecimal(1234.5, 2), "1,234.50");
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberExtensions, WithCommasGroupsThousandsAndKeepsThreeDecimals) {
  const std::pair<double, const char*> cases[] = {
      {1234.5, "1,234.5"}, {1234567.891, "1,234,567.891"}, {0.12345, "0.123"},
      {1000, "1,000"},     {-1234.5, "-1,234.5"},          {12, "12"},
  };
  // Trailing zeros are dropped and at most three decimals are kept. For example 0.12345 gives
  // "0.123", and 1000 gives "1,000" with no point.
  for (const auto& [value, text] : cases) EXPECT_EQ(withCommas(value), text) << value;
}

// 0.125 is exact in binary, so 0.125 at two places is a true half and goes away from zero to 0.13.
// A negative place count rounds to tens, hundreds and so on: 1234.5678 at -2 gives 1200.
TEST(NumberExtensions, RoundToDecimalRoundsHalfAwayFromZero) {
  const struct {
    double value;
    int places;
    double rounded;
  } cases[] = {
      {2.5, 0, 3},          {-2.5, 0, -3},        {0.125, 2, 0.13}, {-0.125, 2, -0.13},
      {1234.5678, -2, 1200}, {1234.5678, 1, 1234.6}, {1e308, 2, 1e308},  // too large to scale: unchanged
  };
  // EXPECT_DOUBLE_EQ allows a few units in the last place, since results such as 0.13 and 1234.6
  // have no exact double.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(roundToDecimal(c.value, c.places), c.rounded) << c.value;
  // NaN never compares equal, even to itself, so the NaN case is checked with isnan.
  EXPECT_TRUE(std::isnan(roundToDecimal(nan, 2)));
}

}  // namespace
}  // namespace kassio
