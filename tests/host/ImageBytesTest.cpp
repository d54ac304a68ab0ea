/*
 * Checks decodedAsPng on a table of inputs with a pixel cap of 12. Whole PNG and JPEG files of 4 ×
 * 3 come out as a PNG of the same size. Other formats, empty data, cut-off files and images over
 * the cap give no result and an error.
 */
#include "host/ImageBytes.h"

#include <gtest/gtest.h>

#include "host/TestImages.h"

namespace kassio::host {
namespace {

using namespace test;

TEST(ImageBytes, OnlyWholePngAndJpegImagesWithinThePixelCapDecode) {
  const auto png = pngFile(4, 3);
  const auto jpeg = jpegFile(4, 3);
  struct Case {
    const char* what;
    Bytes data;
    std::string error;  // empty: decodes
  };
  // The good images have 4 × 3 = 12 pixels, exactly the cap, so they pass. The 13 × 1 and 1 × 13
  // images are one pixel over it.
  const std::vector<Case> cases{
      {"a PNG", png, ""},
      {"a JPEG", jpeg, ""},
      {"a BMP", imageFile(4, 3, 0, "bmp"), "the data is not a PNG or JPEG image"},
      {"text", bytesOf("<svg/>"), "the data is not a PNG or JPEG image"},
      {"nothing", {}, "the data is not a PNG or JPEG image"},
      {"half a PNG", Bytes(png.begin(), png.begin() + static_cast<long>(png.size() / 2)), "the image does not decode"},
      {"half a JPEG", Bytes(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2)), "the image does not decode"},
      {"a PNG of 13 pixels", pngFile(13, 1), "the image has more than 12 pixels"},
      {"a JPEG of 13 pixels", imageFile(1, 13, 0, "jpeg"), "the image has more than 12 pixels"},
  };
  for (const auto& [what, data, expected] : cases) {
    std::string error;
    auto decoded = decodedAsPng(data, 12, error);
    if (expected.empty()) {
      ASSERT_TRUE(decoded) << what << ": " << error;
      EXPECT_TRUE(isPng(*decoded)) << what;
      EXPECT_EQ(imageSize(*decoded), std::make_pair(4, 3)) << what;
    } else {
      EXPECT_FALSE(decoded) << what;
      // Only the start of the error is compared, so more detail may follow the expected text.
      EXPECT_EQ(error.substr(0, expected.size()), expected) << what << ": " << error;
    }
  }
  std::string error;
  EXPECT_EQ(decodedAsPng(png, 12, error), png) << "a PNG is kept byte for byte";
}

}  // namespace
}  // namespace kassio::host
