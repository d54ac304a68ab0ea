#pragma once

#include <memory>
#include <optional>
#include <string>

namespace kassio::platform {

class ImageView;

// The remote image loader: downloads an image from an address, keeps it in its caches and shows
// it in the image view, on the main run loop, if the view is still there. A later load for the
// same view wins over an earlier one still under way; no address (or an unreadable one) cancels
// what the view was waiting for and shows nothing.
class ImageLoader {
 public:
  virtual ~ImageLoader() = default;
  virtual void load(const std::shared_ptr<ImageView>& view, const std::optional<std::string>& address) = 0;
};

}  // namespace kassio::platform
