#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kassio::host {

// Whether the bytes start as a PNG file does: the signature, then the image header chunk.
bool isPng(std::span<const std::uint8_t> bytes);
// Whether the bytes start as a JPEG file does: the start-of-image marker, then another marker.
bool isJpeg(std::span<const std::uint8_t> bytes);

// The image as PNG data, the one form the renderers draw: a PNG that decodes whole, as it is;
// a JPEG decoded and written again as a PNG. None, with the reason in `error`, for any other
// data, an image that does not decode (truncated, corrupt) or one of more than `maxPixels`
// pixels, which is refused before its pixels are decoded.
std::optional<std::vector<std::uint8_t>> decodedAsPng(std::span<const std::uint8_t> bytes, std::size_t maxPixels,
                                                      std::string& error);

}  // namespace kassio::host
