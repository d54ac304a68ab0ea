#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "kassio/platform/ui/Screen.h"

namespace kassio::sim {

// The driver's `open` command: calls a KassioManager screen factory by name, with the merchant
// fixture's values overridden by the command's `args`, and gives back the screen it made.
class ScreenFactories {
 public:
  using Json = nlohmann::ordered_json;

  // The screen, or null with `error` saying which value was wrong or that no factory has the name.
  static std::shared_ptr<platform::Screen> open(const std::string& factory, const Json& args, const Json& fixture,
                                                std::string& error);
};

}  // namespace kassio::sim
