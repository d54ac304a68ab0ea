/*
 * Tests the argument checks of FunctionCalls::call for toCurrencyString and
 * currencyInputFormatting, where a call returns a JSON value on success or nothing with a text in
 * the error string. The fixture's call clears the error before every call, so a message cannot
 * carry over between cases, and it dereferences the parse result, so every argument text must be
 * valid JSON. The font test is table-driven: each fonts value pairs with an empty error meaning
 * accepted, or with the exact expected message, which arrives prefixed with the function's name.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/VirtualHost.h"
#include "kassio/platform/json/Json.h"
#include "sim/FunctionCalls.h"

namespace kassio::sim {
namespace {

using Json = FunctionCalls::Json;

class DashboardFunctionCalls : public ::testing::Test {
 protected:
  std::optional<Json> call(const char* name, const std::string& args) {
    error.clear();
    // On failure the error reads "<function>: <reason>", e.g. "toCurrencyString: argument value
    // must be a number".
    return FunctionCalls::call(name, *platform::parseJson(args), error);
  }

  std::string error;
  host::VirtualHost device;
};

TEST_F(DashboardFunctionCalls, FontsAreReadStrictly) {
  // Starts with a space so it appends straight after an argument name.
  const std::string fontShape = R"( must be a font written "Name size", such as "Lato-Bold 24")";
  // The cases trace the font rule: a name, exactly one space, then a plain positive finite number;
  // a name may contain spaces and the size may be decimal, while two spaces, a unit suffix, 0, -3,
  // an overflowing 1e999 or a bare number are refused, and an unknown font slot has its own
  // message.
  const struct {
    const char* fonts;
    std::string error;  // empty: accepted
  } cases[] = {
      {R"({"currencyFont":"Lato-Bold 24"})", ""},
      {R"({"currencyFont":"Helvetica Neue 12.5","afterDecimalFont":null})", ""},
      {"null", ""},
      {R"({"currencyFont":"Lato-Bold"})", "argument fonts.currencyFont" + fontShape},
      {R"({"currencyFont":"Lato-Bold 24pt"})", "argument fonts.currencyFont" + fontShape},
      {R"({"beforeDecimalFont":"Lato-Bold  24"})", "argument fonts.beforeDecimalFont" + fontShape},
      {R"({"afterDecimalFont":" 24"})", "argument fonts.afterDecimalFont" + fontShape},
      {R"({"afterDecimalFont":"Lato-Bold 0"})", "argument fonts.afterDecimalFont" + fontShape},
      {R"({"afterDecimalFont":"Lato-Bold -3"})", "argument fonts.afterDecimalFont" + fontShape},
      {R"({"afterDecimalFont":"Lato-Bold 1e999"})", "argument fonts.afterDecimalFont" + fontShape},
      {R"({"afterDecimalFont":24})", "argument fonts.afterDecimalFont" + fontShape},
      {R"({"prefixFont":"Lato-Bold 24"})", "argument fonts.prefixFont is not a font of a currency text"},
      {R"("Lato-Bold 24")", "argument fonts must be an object of fonts"},
  };
  for (const auto& c : cases) {
    // Each fonts value is spliced into the arguments as raw JSON, so "null" becomes fonts:null and
    // the last case passes a text instead of an object.
    const auto result = call("toCurrencyString",
                             std::string(R"({"value":5,"currencyPrefix":"$","roundedTo":2,"fonts":)") + c.fonts + "}");
    // A result is present exactly when the case expects no error.
    EXPECT_EQ(result.has_value(), c.error.empty()) << c.fonts;
    EXPECT_EQ(error, c.error.empty() ? "" : "toCurrencyString: " + c.error) << c.fonts;
  }
  // With no currencyPrefix, the first run is a single space carrying currencyFont; the value 5
  // with roundedTo 2 splits into "5." and "00", whose fonts stay null because none were given for
  // them.
  EXPECT_EQ(call("toCurrencyString", R"({"value":5,"roundedTo":2,"fonts":{"currencyFont":"Helvetica Neue 12.5"}})"),
            *platform::parseJson(R"([{"text":" ","font":"Helvetica Neue 12.5","color":null},)"
                                 R"({"text":"5.","font":null,"color":null},{"text":"00","font":null,"color":null}])"));
}

TEST_F(DashboardFunctionCalls, OtherArgumentsAreChecked) {
  // Messages are matched by prefix only, so the wording after "roundedTo must be" is not pinned.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"value":"5","currencyPrefix":"$","roundedTo":2})", "toCurrencyString: argument value must be a number"},
      {R"({"value":5,"currencyPrefix":1,"roundedTo":2})", "toCurrencyString: argument currencyPrefix must be a text"},
      {R"({"value":5,"currencyPrefix":"$","roundedTo":2.5})", "toCurrencyString: argument roundedTo must be"},
      {R"({"value":5,"currencyPrefix":"$"})", "toCurrencyString: argument roundedTo must be"},
  };
  for (const auto& [args, message] : cases) {
    EXPECT_FALSE(call("toCurrencyString", args)) << args;
    // rfind(message, 0) == 0 is a starts-with test.
    EXPECT_EQ(error.rfind(message, 0), 0u) << error;
  }
  EXPECT_FALSE(call("currencyInputFormatting", R"({"value":123})"));
  EXPECT_EQ(error, "currencyInputFormatting: argument value must be a text");
  // "1,234.567" keeps its digits 1234567 and regroups them with the last two as decimals, giving
  // "12,345.67"; the input's separators do not count.
  EXPECT_EQ(call("currencyInputFormatting", R"({"value":"1,234.567"})"), "12,345.67");
}

}  // namespace
}  // namespace kassio::sim
