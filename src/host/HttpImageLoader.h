#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "host/MemoryImageCache.h"
#include "kassio/platform/foundation/Date.h"
#include "kassio/platform/ui/ImageLoader.h"

namespace kassio::host {

// The remote image loader over HTTP(S), with a memory cache and a disk cache.
//
// load() runs on the main loop. An image in the memory cache is shown at once; otherwise the
// view is emptied and a worker thread looks in the disk cache, else downloads the address
// (GET, redirects followed), and the result is posted back to the main loop, where it goes into
// the memory cache and, if the view still waits for that load, into the view. A later load for
// the same view, or one with no usable address, supersedes an earlier one still under way.
//
// Addresses are http:// and https:// only; anything else (no address, another scheme, blanks or
// characters a URL cannot hold) leaves the view empty. Only PNG and JPEG bodies of a 2xx answer
// are shown, whole and within the size caps; a JPEG is shown (and cached) as a PNG, the form
// the renderers draw. A failed download leaves the view empty and is not cached.
class HttpImageLoader final : public platform::ImageLoader {
 public:
  struct Settings {
    std::filesystem::path diskCacheFolder{};  // empty: no disk cache
    std::size_t memoryCacheBytes = 32 * 1024 * 1024;
    // Longer bodies fail the download, and are not read past the cap.
    std::size_t maxImageBytes = 8 * 1024 * 1024;
    // Larger images are refused before their pixels are decoded.
    std::size_t maxPixels = 4096 * 4096;
    platform::TimeInterval connectTimeout = 10;
    platform::TimeInterval readTimeout = 20;
    // The whole download, however slowly a server sends it.
    platform::TimeInterval downloadDeadline = 60;
    std::size_t workerThreads = 2;
  };

  explicit HttpImageLoader(Settings settings);
  HttpImageLoader() : HttpImageLoader(Settings{}) {}
  // Stops downloads under way; their results are never shown.
  ~HttpImageLoader() override;
  HttpImageLoader(const HttpImageLoader&) = delete;
  HttpImageLoader& operator=(const HttpImageLoader&) = delete;

  void load(const std::shared_ptr<platform::ImageView>& view, const std::optional<std::string>& address) override;

  // Blocks until no download is queued or under way, so every result is on the main loop's
  // queue, or until `limit` has passed; whether it got there. For hosts that step their loop
  // themselves (the script driver, tests), so what they run next includes the images.
  bool waitForDownloads(std::chrono::steady_clock::duration limit);

  const Settings& settings() const { return settings_; }

 private:
  struct Workers;
  struct Shown;

  Settings settings_;
  std::shared_ptr<Shown> shown_;  // main-loop side; results posted to the loop hold it weakly
  std::unique_ptr<Workers> workers_;
};

}  // namespace kassio::host
