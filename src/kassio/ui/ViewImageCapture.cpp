/*
 * Thin static helpers over the current platform's capture, photo-library and share-sheet services.
 * Each one checks for its service and degrades without it.
 */
#include "kassio/ui/ViewImageCapture.h"

#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/RunLoop.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/ShareSheet.h"
#include "kassio/platform/ui/ViewCapture.h"

namespace kassio {

using namespace platform;

std::vector<std::uint8_t> ViewImageCapture::png(View& view) {
  const auto& platform = Platform::current();
  // An empty vector here looks the same as a failed rendering, so callers test for empty.
  if (!platform.viewCapture) return {};
  return platform.viewCapture->pngData(view, platform.screenScale);
}

void ViewImageCapture::saveToPhotoLibrary(std::vector<std::uint8_t> png, PhotoLibrary::Completion completion) {
  const auto& platform = Platform::current();
  if (platform.photoLibrary) return platform.photoLibrary->saveImage(std::move(png), std::move(completion));
  // With no completion there is nobody to tell about the missing library.
  if (!completion) return;
  // Reported on the main loop, as the library itself reports.
  auto report = [completion = std::move(completion)] { completion(localize("The photo library is not available.")); };
  // Without a run loop the report runs synchronously, before this call returns.
  if (platform.runLoop)
    platform.runLoop->async(std::move(report));
  else
    report();
}

bool ViewImageCapture::share(std::vector<std::uint8_t> png, Screen& presenter, View* anchor) {
  const auto& sheet = Platform::current().shareSheet;
  // Both checks come before the move, so on false the caller still owns the PNG.
  if (!sheet || png.empty()) return false;
  sheet->shareImage(std::move(png), presenter, anchor, true);
  return true;
}

}  // namespace kassio
