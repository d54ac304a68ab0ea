#pragma once

#include <functional>
#include <string>

namespace kassio::platform {

// Hands addresses to the system: a web or app link, or the application's own page in the
// system settings.
class UrlOpener {
 public:
  // Whether the system took the address; called on the main run loop, never inside the call.
  using Completion = std::function<void(bool opened)>;

  virtual ~UrlOpener() = default;
  virtual void openUrl(const std::string& url, Completion completion = {}) = 0;
  virtual void openApplicationSettings() = 0;
};

}  // namespace kassio::platform
