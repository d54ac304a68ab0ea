#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "kassio/entry/PaymentModeType.h"
#include "kassio/platform/foundation/UserDefaults.h"

namespace kassio {

// The default terminals for one mode, read for a whole list at once: the stored map is loaded
// once and the outlet tree walked once for the keys of the terminals it names, where
// DefaultTidStore::isDefault walks the tree and loads the map for every terminal it is asked
// about. Answers as DefaultTidStore::isDefault did when the lookup was made.
class DefaultTidLookup {
 public:
  DefaultTidLookup() = default;  // knows no default
  explicit DefaultTidLookup(std::optional<PaymentModeType> mode);

  bool isDefault(const std::string& tid) const;

 private:
  platform::UserDefaults::StringMap stored_;
  std::unordered_map<std::string, std::string> keyOfTID_;  // of the stored terminals only
};

}  // namespace kassio
