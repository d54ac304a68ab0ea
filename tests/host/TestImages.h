/*
 * Builds real one-colour image files with gdk-pixbuf and reads their width and height back, so
 * decoding can be checked against genuine PNG and JPEG bytes.
 */
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kassio::host::test {

using Bytes = std::vector<std::uint8_t>;

// A real image file of one colour, in the format gdk-pixbuf calls `format` ("png", "jpeg").
inline Bytes imageFile(int width, int height, std::uint32_t rgb = 0x2E7D32, const char* format = "png") {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, width, height);
  // gdk_pixbuf_fill takes 0xRRGGBBAA, so the colour moves up one byte and full alpha fills the low
  // byte: 0x2E7D32 becomes 0x2E7D32FF.
  gdk_pixbuf_fill(pixbuf, rgb << 8 | 0xFF);
  gchar* buffer = nullptr;
  gsize size = 0;
  gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, format, nullptr, nullptr);
  g_object_unref(pixbuf);
  // The bytes are copied into the vector before g_free releases the buffer gdk-pixbuf allocated.
  Bytes bytes(reinterpret_cast<std::uint8_t*>(buffer), reinterpret_cast<std::uint8_t*>(buffer) + size);
  g_free(buffer);
  return bytes;
}

inline Bytes pngFile(int width, int height, std::uint32_t rgb = 0x2E7D32) { return imageFile(width, height, rgb); }
inline Bytes jpegFile(int width, int height) { return imageFile(width, height, 0x1565C0, "jpeg"); }

// Width and height of an image file, or {0, 0} when it does not decode.
inline std::pair<int, int> imageSize(const Bytes& bytes) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  const bool written = gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), nullptr);
  // Closing makes the loader finish the image. Unless the write and the close both succeed and a
  // pixbuf exists, the size stays {0, 0}.
  const bool closed = gdk_pixbuf_loader_close(loader, nullptr);
  std::pair<int, int> size{0, 0};
  if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader); written && closed && pixbuf)
    size = {gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf)};
  // The pixbuf belongs to the loader, so releasing the loader is enough.
  g_object_unref(loader);
  return size;
}

inline Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

}  // namespace kassio::host::test
