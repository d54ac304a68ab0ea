#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "kassio/platform/ui/Screen.h"
#include "sim/ArgumentReader.h"

namespace kassio::sim {

// The driver's `call` command: a host-facing operation of a shown screen, by its name, with the
// command's members as named arguments.
class ScreenCalls {
 public:
  using Json = nlohmann::ordered_json;

  // Lets the module run what is due (backend answers already in) before a result is read.
  using RunDue = std::function<void()>;

  // The operation's result (none for operations without one); or none with `error` set when the
  // screen has no such operation or an argument is wrong (reported by `command`).
  static std::optional<Json> call(platform::Screen& screen, const std::string& method, ArgumentReader& command,
                                  const RunDue& runDue, std::string& error);
};

}  // namespace kassio::sim
