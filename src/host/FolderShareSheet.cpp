/*
 * Writes each shared PNG into the outbox folder through `images_`, keeping the write's error or
 * the non-PNG refusal in `lastError_`; nothing is shown.
 */
#include "host/FolderShareSheet.h"

#include <utility>

#include "host/ImageBytes.h"

namespace kassio::host {

FolderShareSheet::FolderShareSheet(std::filesystem::path outbox) : images_(std::move(outbox), "SHARED_") {}

void FolderShareSheet::shareImage(std::vector<std::uint8_t> png, platform::Screen& /*presenter*/,
                                  platform::View* /*anchor*/, bool /*animated*/) {
  lastError_ = isPng(png) ? images_.add(png) : std::optional<std::string>("the shared data is not a PNG");
}

}  // namespace kassio::host
