#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kassio/entry/PaymentModeType.h"
#include "kassio/platform/foundation/UserDefaults.h"

namespace kassio {

// The merchant's default terminal for each outlet and payment mode, kept in the user defaults
// as one map from selection key ("cid>brand>city>outlet>mode") to TID, so each outlet and mode
// has at most one default. The map outlives the screens and every screen reads the same one.
class DefaultTidStore {
 public:
  DefaultTidStore() = delete;

  static constexpr const char* defaultsKey = "paymentDefaultTidObjectArrayList";

  // The selection key of terminal `tid` for `mode` (raw value, 0 when there is no mode); empty
  // when the outlet tree does not hold the terminal.
  static std::string selectionKey(std::string_view tid, std::optional<PaymentModeType> mode);

  // The stored map; empty when there is none or the stored value is not a map of texts.
  static platform::UserDefaults::StringMap load();

  // Whether `tid` is the default of its outlet for `mode`.
  static bool isDefault(std::string_view tid, std::optional<PaymentModeType> mode);

  // Makes `tid` the default of its outlet for `mode`, replacing a stored value of another
  // shape. A terminal outside the outlet tree has no outlet to be the default of: nothing is
  // stored and false comes back.
  static bool setDefault(const std::string& tid, std::optional<PaymentModeType> mode);
};

}  // namespace kassio
