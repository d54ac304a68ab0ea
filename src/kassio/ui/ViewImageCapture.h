#pragma once

#include <cstdint>
#include <vector>

#include "kassio/platform/ui/PhotoLibrary.h"

namespace kassio::platform {
class Screen;
class View;
}  // namespace kassio::platform

namespace kassio {

// The steps a screen takes to keep or hand on a part of itself as a picture: render the view
// into a PNG, write it to the photo library, or offer it through the share sheet.
class ViewImageCapture {
 public:
  ViewImageCapture() = delete;

  // The view drawn at its bounds and the screen's scale, after pending updates; empty when the
  // platform has no capture or the rendering yields nothing.
  static std::vector<std::uint8_t> png(platform::View& view);

  // Writes the PNG to the photo library; the completion gets no error or the platform's
  // description of it, on the main loop. Without a photo library that is the error.
  static void saveToPhotoLibrary(std::vector<std::uint8_t> png, platform::PhotoLibrary::Completion completion);

  // Presents the share sheet with the PNG as its only item, from `presenter`, pointing at
  // `anchor` where the sheet is a popover. False when there is no share sheet or no image.
  static bool share(std::vector<std::uint8_t> png, platform::Screen& presenter, platform::View* anchor);
};

}  // namespace kassio
