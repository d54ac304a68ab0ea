#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kassio::platform {

// The device's photo library. Saving reports on the main run loop, never inside the call:
// no error, or the platform's own localised description of what went wrong.
class PhotoLibrary {
 public:
  using Completion = std::function<void(std::optional<std::string> error)>;

  virtual ~PhotoLibrary() = default;
  virtual void saveImage(std::vector<std::uint8_t> png, Completion completion) = 0;
};

}  // namespace kassio::platform
