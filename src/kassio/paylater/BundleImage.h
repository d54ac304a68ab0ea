#pragma once

#include <optional>
#include <string>

#include "kassio/platform/ui/Image.h"

namespace kassio {

// The module's image asset of that name, or none when the resources hold no such asset: a
// missing picture leaves its image view empty rather than showing a stand-in.
std::optional<platform::Image> bundleImage(const std::string& name);

}  // namespace kassio
