#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kassio::host {

// Images by address, kept as PNG files in a folder, each named after the SHA-256 of its address.
// Files are written whole (see writeFileAtomically), so any thread may read and write at once.
// A file that is not a PNG (damaged, or put there by something else) reads as missing.
class DiskImageCache {
 public:
  explicit DiskImageCache(std::filesystem::path folder);

  std::optional<std::vector<std::uint8_t>> read(const std::string& address) const;
  // Best effort: an image that cannot be written is only not cached.
  void write(const std::string& address, const std::vector<std::uint8_t>& png) const;

  std::filesystem::path pathFor(const std::string& address) const;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace kassio::host
