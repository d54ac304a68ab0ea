#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kassio/platform/ui/UrlOpener.h"

namespace kassio::host {

// Opens addresses for a host without a browser or a settings app: it takes what the system
// would open and keeps it, in order, for whoever runs the host to see (the script driver's
// outbox). An address is taken when it is an absolute URL — a scheme ("https", "tel",
// "orvello", ...) followed by ":" and more — written in printable ASCII without blanks;
// anything else is refused and not kept. Belongs to the main loop.
class RecordingUrlOpener final : public platform::UrlOpener {
 public:
  void openUrl(const std::string& url, Completion completion = {}) override;
  void openApplicationSettings() override { ++settingsOpened_; }

  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  int settingsOpened() const { return settingsOpened_; }

  static bool isOpenableUrl(std::string_view url);

 private:
  std::vector<std::string> openedUrls_;
  int settingsOpened_ = 0;
};

}  // namespace kassio::host
