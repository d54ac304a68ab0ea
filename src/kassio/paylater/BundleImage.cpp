#include "kassio/paylater/BundleImage.h"

#include <filesystem>
#include <system_error>

#include "kassio/platform/foundation/ResourceDirectory.h"

namespace kassio {

std::optional<platform::Image> bundleImage(const std::string& name) {
  // Asset names are plain names; anything that could walk out of the images folder is none.
  if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
    return std::nullopt;
  const auto directory = platform::ResourceDirectory::find();
  if (directory.empty()) return std::nullopt;
  std::error_code error;
  if (!std::filesystem::is_regular_file(directory / "images" / (name + ".svg"), error)) return std::nullopt;
  return platform::Image::named(name);
}

}  // namespace kassio
