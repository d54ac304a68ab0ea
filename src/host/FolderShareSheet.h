#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/ImageFolder.h"
#include "kassio/platform/ui/ShareSheet.h"

namespace kassio::host {

// The share sheet as an outbox folder: each shared image goes out as a new PNG file in it
// (SHARED_0001.png, …), where the person running the host picks it up. There is no sheet to
// show, so the presenter, anchor and animation are not used. Belongs to the main loop.
class FolderShareSheet final : public platform::ShareSheet {
 public:
  explicit FolderShareSheet(std::filesystem::path outbox);

  void shareImage(std::vector<std::uint8_t> png, platform::Screen& presenter, platform::View* anchor,
                  bool animated) override;

  const std::filesystem::path& folder() const { return images_.folder(); }
  // Every image shared through this sheet, in order.
  const std::vector<ImageFolder::File>& sharedImages() const { return images_.files(); }
  // Why the last share wrote nothing (data that is not a PNG, a failed write); none after one
  // that went out. A share sheet reports nothing to the screen that opened it.
  const std::optional<std::string>& lastError() const { return lastError_; }

 private:
  ImageFolder images_;
  std::optional<std::string> lastError_;
};

}  // namespace kassio::host
