/*
 * Converts between the simulator's std::any values, as carried in notification user info, and
 * JSON. anyFromJson turns JSON scalars into bool, int64, double or string and keeps arrays and
 * objects as JSON. jsonFromAny goes the other way, trying known scalar types in turn, then the
 * listed record types, screens and nested maps. A type it doesn't know becomes its type name in
 * angle brackets.
 */
#include "sim/AnyJson.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "kassio/offers/EligibleOffer.h"
#include "kassio/platform/json/Json.h"
#include "kassio/platform/ui/Screen.h"

namespace kassio::sim {

namespace {

// Records the module puts in notifications, written as their JSON encoding; one held in an
// std::optional is null when absent. A record type more is one more name in the list.
template <class... Records>
struct NotifiedRecords {
  static std::optional<nlohmann::ordered_json> json(const std::any& value) {
    std::optional<nlohmann::ordered_json> result;
    ((result = result ? result : recordJson<Records>(value)), ...);
    return result;
  }

  template <class T>
  static std::optional<nlohmann::ordered_json> recordJson(const std::any& value) {
    if (const auto* record = std::any_cast<T>(&value)) return platform::encodeJsonValue(*record);
    // An empty optional of a known record still counts as a match and writes null, rather than
    // falling through to the type-name text.
    if (const auto* held = std::any_cast<std::optional<T>>(&value))
      return *held ? platform::encodeJsonValue(**held) : nlohmann::ordered_json(nullptr);
    return std::nullopt;
  }
};

using Records = NotifiedRecords<EligibleOffer>;

}  // namespace

std::any anyFromJson(const nlohmann::ordered_json& value) {
  if (value.is_null()) return {};
  if (value.is_boolean()) return value.get<bool>();
  // Integers are tested before the general number check, so 3 comes back as int64 and 3.5 as
  // double.
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return value.get<std::string>();
  // Arrays and objects are kept whole as JSON rather than split into nested any values.
  return value;
}

std::map<std::string, std::any> anyMapFromJson(const nlohmann::ordered_json& object) {
  std::map<std::string, std::any> result;
  if (!object.is_object()) return result;
  for (const auto& [key, value] : object.items()) result[key] = anyFromJson(value);
  return result;
}

nlohmann::ordered_json jsonFromAny(const std::any& value) {
  if (!value.has_value()) return nullptr;
  if (const auto* v = std::any_cast<bool>(&value)) return *v;
  if (const auto* v = std::any_cast<std::int64_t>(&value)) return *v;
  // Plain int is accepted as well, although anyFromJson never produces it, so values built in C++
  // from int literals still encode as numbers.
  if (const auto* v = std::any_cast<int>(&value)) return *v;
  if (const auto* v = std::any_cast<double>(&value)) return *v;
  if (const auto* v = std::any_cast<std::string>(&value)) return *v;
  if (const auto* v = std::any_cast<const char*>(&value)) return std::string(*v);
  if (const auto* v = std::any_cast<std::vector<std::string>>(&value)) return *v;
  if (const auto* v = std::any_cast<nlohmann::ordered_json>(&value)) return *v;
  if (auto record = Records::json(value)) return *record;
  // A screen posting about itself: its class name.
  if (const auto* v = std::any_cast<std::shared_ptr<platform::Screen>>(&value))
    return *v ? nlohmann::ordered_json((*v)->className()) : nlohmann::ordered_json(nullptr);
  if (const auto* v = std::any_cast<std::map<std::string, std::any>>(&value)) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, item] : *v) object[key] = jsonFromAny(item);
    return object;
  }
  // Any other type is written as its implementation-defined type name in angle brackets instead of
  // failing the conversion.
  return std::string("<") + value.type().name() + ">";
}

}  // namespace kassio::sim
