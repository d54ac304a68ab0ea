#include "host/FolderPhotoLibrary.h"

#include <utility>

#include "host/ImageBytes.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/RunLoop.h"

namespace kassio::host {

FolderPhotoLibrary::FolderPhotoLibrary(std::filesystem::path folder) : images_(std::move(folder), "IMG_") {}

void FolderPhotoLibrary::saveImage(std::vector<std::uint8_t> png, Completion completion) {
  std::optional<std::string> error;
  if (nextFailure_) {
    error = std::exchange(nextFailure_, std::nullopt);
  } else if (!isPng(png)) {
    error = "The image cannot be saved: its data is not a PNG.";
  } else {
    error = images_.add(png);
  }
  // The file is written by now; only the report waits for the loop, as the platform's does.
  platform::Platform::current().runLoop->async([completion = std::move(completion), error = std::move(error)] {
    if (completion) completion(error);
  });
}

}  // namespace kassio::host
