/*
 * Registers the currency-text functions of the simulator's function table. toCurrencyString reads
 * a value, a prefix, a rounding and optional fonts, calls the module's formatter, and returns the
 * attributed text as a JSON array of runs. currencyInputFormatting passes typed text through the
 * amount field's formatter. Argument faults are recorded on the ArgumentReader, and either
 * function then returns null.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

#include "kassio/dashboard/NumberExtensions.h"
#include "kassio/payment/AmountEntryFormatter.h"
#include "kassio/platform/text/DecimalReading.h"
#include "kassio/platform/ui/View.h"
#include "sim/FunctionTable.h"
#include "sim/Registrations.h"

namespace kassio::sim {

namespace {

using Json = FunctionTable::Json;

constexpr const char* kFontShape = "a font written \"Name size\", such as \"Lato-Bold 24\"";

// "Lato-Bold 24", "Inter-Regular 12.5": a name without surrounding blanks, one space, and a
// positive size. Anything else is not a font.
std::optional<platform::Font> parseFont(const std::string& text) {
  // Splitting at the last space lets a name contain spaces: "Lato Bold 24" gives the name "Lato
  // Bold" and size 24. No space at all, or a space at index 0, is refused.
  const std::size_t space = text.rfind(' ');
  if (space == std::string::npos || space == 0) return std::nullopt;
  const std::string name = text.substr(0, space);
  // A doubled space such as "Lato-Bold  24" leaves a trailing blank on the name and is refused
  // here.
  if (name.front() == ' ' || name.back() == ' ') return std::nullopt;
  const std::optional<double> size = platform::readDecimal(std::string_view(text).substr(space + 1));
  // NaN, infinity, zero and negative sizes are refused, as is a size that readDecimal cannot read.
  if (!size || !std::isfinite(*size) || *size <= 0) return std::nullopt;
  return platform::Font{name, *size};
}

// The three fonts of a currency text; a missing (or null) member is no font.
std::optional<CurrencyFonts> readFonts(ArgumentReader& args) {
  const Json& given = args.raw("fonts");
  // Absent or null fonts means all three fonts are unset; this is not a failure.
  if (given.is_null()) return CurrencyFonts{};
  if (!given.is_object()) {
    args.mismatch("fonts", "an object of fonts");
    return std::nullopt;
  }
  CurrencyFonts fonts;
  const std::pair<const char*, std::optional<platform::Font>*> members[] = {
      {"currencyFont", &fonts.currencyFont},
      {"beforeDecimalFont", &fonts.beforeDecimalFont},
      {"afterDecimalFont", &fonts.afterDecimalFont},
  };
  for (const auto& [key, value] : given.items()) {
    const auto* member = std::find_if(std::begin(members), std::end(members),
                                      [&](const auto& entry) { return key == entry.first; });
    const std::string label = "fonts." + key;
    // An unknown member fails the whole call rather than being ignored.
    if (member == std::end(members)) {
      args.fail("argument " + label + " is not a font of a currency text");
      return std::nullopt;
    }
    // A null member leaves that font unset.
    if (value.is_null()) continue;
    const std::optional<platform::Font> font = value.is_string() ? parseFont(value.get<std::string>()) : std::nullopt;
    if (!font) {
      args.mismatch(label.c_str(), kFontShape);
      return std::nullopt;
    }
    *member->second = font;
  }
  return fonts;
}

Json runs(const platform::AttributedString& text) {
  Json out = Json::array();
  for (const platform::TextRun& run : text.runs) {
    out.push_back({{"text", run.text},
                   {"font", run.font ? Json(run.font->description()) : Json(nullptr)},
                   {"color", platform::colorJson(run.color)}});
  }
  return out;
}

}  // namespace

// The currency texts: the dashboard's amounts and the amount field's typing.
void registerDashboardFunctions(FunctionTable& table) {
  table.add("toCurrencyString", [](ArgumentReader& args) -> Json {
    const std::optional<double> value = args.number("value");
    const std::string prefix = args.text("currencyPrefix");
    // The full int range is allowed, so a negative roundedTo reaches the formatter as it was
    // given.
    const auto roundedTo = args.integer("roundedTo", INT_MIN, INT_MAX);
    const std::optional<CurrencyFonts> fonts = readFonts(args);
    // All four reads run before this check, so each fault is recorded on args before the call
    // returns null.
    if (!args.ok() || !value || !fonts) return nullptr;
    return runs(toCurrencyString(*value, prefix, *fonts, static_cast<int>(roundedTo)));
  });
  table.add("currencyInputFormatting", [](ArgumentReader& args) -> Json {
    const std::optional<std::string> value = args.requiredText("value");
    if (!value) return nullptr;
    return currencyInputFormatting(*value);
  });
}

}  // namespace kassio::sim
