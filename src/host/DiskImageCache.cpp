/*
 * Maps an address to a PNG file named by the hex SHA-256 digest that glib computes. Reads return
 * the bytes only when isPng accepts them. Writes first make the folder, then go through
 * writeFileAtomically.
 */
#include "host/DiskImageCache.h"

#include <glib.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "host/AtomicFile.h"
#include "host/ImageBytes.h"

namespace kassio::host {

DiskImageCache::DiskImageCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path DiskImageCache::pathFor(const std::string& address) const {
  // glib returns a newly allocated string; the unique_ptr frees it with g_free once it has been
  // copied into the path.
  std::unique_ptr<gchar, decltype(&g_free)> digest(
      g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(address.data()), address.size()),
      &g_free);
  return folder_ / (std::string(digest.get()) + ".png");
}

std::optional<std::vector<std::uint8_t>> DiskImageCache::read(const std::string& address) const {
  std::ifstream file(pathFor(address), std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A stream error or content that is not a PNG is treated as a miss, the same as no file.
  if (file.bad() || !isPng(bytes)) return std::nullopt;
  return bytes;
}

void DiskImageCache::write(const std::string& address, const std::vector<std::uint8_t>& png) const {
  std::error_code ignored;
  // A failure to create the folder is ignored here; the write below then fails, and its returned
  // error is dropped.
  std::filesystem::create_directories(folder_, ignored);
  writeFileAtomically(pathFor(address), png);
}

}  // namespace kassio::host
