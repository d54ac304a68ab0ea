/*
 * Writes each added image under the next unused numbered name in the folder and keeps a record of
 * it. freeName counts up from next_ to the first name with nothing at it. add makes the folder,
 * writes the file whole, and only then advances next_ and records the file.
 */
#include "host/ImageFolder.h"

#include <cstdio>

#include "host/AtomicFile.h"

namespace kassio::host {

ImageFolder::ImageFolder(std::filesystem::path folder, std::string prefix)
    : folder_(std::filesystem::absolute(std::move(folder))), prefix_(std::move(prefix)) {}

std::filesystem::path ImageFolder::freeName() {
  for (;; ++next_) {
    char number[16];
    // %04u pads to four digits, so 7 becomes 0007, while 12345 keeps all five.
    std::snprintf(number, sizeof number, "%04u", next_);
    auto candidate = folder_ / (prefix_ + number + ".png");
    std::error_code ignored;
    // symlink_status counts a link as taken even when its target is gone.
    if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ignored))) return candidate;
  }
}

std::optional<std::string> ImageFolder::add(std::span<const std::uint8_t> bytes) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) return error.message();
  auto path = freeName();
  // On a failed write, next_ and files_ stay unchanged, so the next add tries the same name again.
  if (auto failed = writeFileAtomically(path, bytes)) return failed.message();
  ++next_;
  files_.push_back({std::move(path), bytes.size()});
  return std::nullopt;
}

}  // namespace kassio::host
