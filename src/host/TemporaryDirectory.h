#pragma once

#include <filesystem>
#include <string>

namespace kassio::host {

// A fresh, private directory under the system's temporary directory, removed with everything
// in it when this ends.
class TemporaryDirectory {
 public:
  // Throws std::system_error when the directory cannot be made.
  explicit TemporaryDirectory(const std::string& prefix);
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace kassio::host
