/*
 * Reads and writes the default-terminal map in the platform user defaults. Each call reloads the
 * whole map, and setDefault writes the whole map back.
 */
#include "kassio/terminals/DefaultTidStore.h"

#include "kassio/entry/KassioManager.h"
#include "kassio/platform/foundation/Platform.h"

namespace kassio {

std::string DefaultTidStore::selectionKey(std::string_view tid, std::optional<PaymentModeType> mode) {
  // An absent mode maps to raw value 0 in the key.
  return KassioManager::getSelctionHirekey(tid, mode ? rawValue(*mode) : 0);
}

platform::UserDefaults::StringMap DefaultTidStore::load() {
  const auto& defaults = platform::Platform::current().userDefaults;
  // With no user defaults available, the map is empty, so isDefault answers false and setDefault
  // stores nothing.
  if (!defaults) return {};
  return defaults->stringMap(defaultsKey).value_or(platform::UserDefaults::StringMap{});
}

bool DefaultTidStore::isDefault(std::string_view tid, std::optional<PaymentModeType> mode) {
  const auto key = selectionKey(tid, mode);
  // An empty key means the outlet tree lacks the terminal. The method answers before loading the
  // map.
  if (key.empty()) return false;
  const auto stored = load();
  const auto found = stored.find(key);
  // The stored TID must equal the one asked about, because another terminal may hold that outlet
  // and mode.
  return found != stored.end() && found->second == tid;
}

bool DefaultTidStore::setDefault(const std::string& tid, std::optional<PaymentModeType> mode) {
  const auto& defaults = platform::Platform::current().userDefaults;
  auto key = selectionKey(tid, mode);
  // Without an outlet path every such terminal would share one key across all modes.
  if (!defaults || key.empty()) return false;
  auto stored = load();
  // This replaces any earlier default for the same outlet and mode, so each key keeps one TID.
  stored.insert_or_assign(std::move(key), tid);
  // The whole map is written back, with the load just before it, so other outlets' defaults
  // survive.
  defaults->set(defaultsKey, std::move(stored));
  return true;
}

}  // namespace kassio
