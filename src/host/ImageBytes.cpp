#include "host/ImageBytes.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <array>
#include <memory>

namespace kassio::host {

namespace {

constexpr std::array<std::uint8_t, 8> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 8> pngHeaderChunk{0, 0, 0, 13, 'I', 'H', 'D', 'R'};

struct Unref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
using Loader = std::unique_ptr<GdkPixbufLoader, Unref>;

struct PixelLimit {
  std::size_t maxPixels;
  bool exceeded = false;
};

// Called once the loader knows the image's size, before it decodes any pixel: a size of zero
// makes the loader stop with an error instead of allocating the image.
void checkSize(GdkPixbufLoader* loader, gint width, gint height, gpointer data) {
  auto* limit = static_cast<PixelLimit*>(data);
  const auto pixels = static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0));
  if (pixels > limit->maxPixels) {
    limit->exceeded = true;
    gdk_pixbuf_loader_set_size(loader, 0, 0);
  }
}

std::string messageOf(GError* error, const char* fallback) {
  std::string message = error && error->message ? error->message : fallback;
  g_clear_error(&error);
  return message;
}

}  // namespace

bool isPng(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 16 && std::equal(pngSignature.begin(), pngSignature.end(), bytes.begin()) &&
         std::equal(pngHeaderChunk.begin(), pngHeaderChunk.end(), bytes.begin() + 8);
}

bool isJpeg(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 4 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::optional<std::vector<std::uint8_t>> decodedAsPng(std::span<const std::uint8_t> bytes, std::size_t maxPixels,
                                                      std::string& error) {
  const bool png = isPng(bytes);
  if (!png && !isJpeg(bytes)) {
    error = "the data is not a PNG or JPEG image";
    return std::nullopt;
  }
  // The loader is fixed to the format found, so no other of the library's decoders sees the data.
  GError* failure = nullptr;
  Loader loader(gdk_pixbuf_loader_new_with_type(png ? "png" : "jpeg", &failure));
  if (!loader) {
    error = messageOf(failure, "no image decoder");
    return std::nullopt;
  }
  PixelLimit limit{maxPixels};
  g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(checkSize), &limit);
  const bool written = gdk_pixbuf_loader_write(loader.get(), bytes.data(), bytes.size(), &failure);
  // Closing tells the decoder the data has ended, which is where a truncated image fails.
  const bool closed = gdk_pixbuf_loader_close(loader.get(), written ? &failure : nullptr);
  GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
  if (limit.exceeded) {
    g_clear_error(&failure);
    error = "the image has more than " + std::to_string(maxPixels) + " pixels";
    return std::nullopt;
  }
  if (!written || !closed || !pixbuf) {
    error = "the image does not decode: " + messageOf(failure, "no image");
    return std::nullopt;
  }
  if (png) return std::vector<std::uint8_t>(bytes.begin(), bytes.end());

  gchar* buffer = nullptr;
  gsize size = 0;
  if (!gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, "png", &failure, nullptr)) {
    error = "the image cannot be written as a PNG: " + messageOf(failure, "unknown error");
    return std::nullopt;
  }
  std::vector<std::uint8_t> result(reinterpret_cast<const std::uint8_t*>(buffer),
                                   reinterpret_cast<const std::uint8_t*>(buffer) + size);
  g_free(buffer);
  return result;
}

}  // namespace kassio::host
