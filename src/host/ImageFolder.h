#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kassio::host {

// A folder that images are added to, one new file each, named in the order they came
// (<prefix>0001.png, <prefix>0002.png, …, never over a file already there) and written whole
// (see writeFileAtomically). It remembers the files it wrote. The folder is made on the first
// image. Belongs to one thread (the main loop's).
class ImageFolder {
 public:
  struct File {
    std::filesystem::path path;  // absolute
    std::uintmax_t bytes = 0;
  };

  ImageFolder(std::filesystem::path folder, std::string prefix);

  // Writes the bytes as a new file; the operating system's description of what went wrong, or
  // none when the file is there.
  std::optional<std::string> add(std::span<const std::uint8_t> bytes);

  const std::filesystem::path& folder() const { return folder_; }
  const std::vector<File>& files() const { return files_; }

 private:
  std::filesystem::path freeName();

  std::filesystem::path folder_;
  std::string prefix_;
  unsigned next_ = 1;
  std::vector<File> files_;
};

}  // namespace kassio::host
