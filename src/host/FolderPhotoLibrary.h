#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/ImageFolder.h"
#include "kassio/platform/ui/PhotoLibrary.h"

namespace kassio::host {

// The photo library as a folder: each saved image is a new PNG file in it (IMG_0001.png, …).
// Data that is not a PNG is refused. The completion runs on the main run loop after the save,
// with none or the operating system's description of the failure. Belongs to the main loop.
class FolderPhotoLibrary final : public platform::PhotoLibrary {
 public:
  explicit FolderPhotoLibrary(std::filesystem::path folder);

  void saveImage(std::vector<std::uint8_t> png, Completion completion) override;

  const std::filesystem::path& folder() const { return images_.folder(); }
  // Every image saved by this library, in order.
  const std::vector<ImageFolder::File>& savedImages() const { return images_.files(); }

  // Test hook: the next save writes nothing and reports `error`; the saves after it work again.
  void failNextSave(std::string error) { nextFailure_ = std::move(error); }
  // Test hook: the next save works as usual (undoes failNextSave).
  void succeedNextSave() { nextFailure_.reset(); }

 private:
  ImageFolder images_;
  std::optional<std::string> nextFailure_;
};

}  // namespace kassio::host
