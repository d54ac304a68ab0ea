/*
 * Makes a uniquely named directory with mkdtemp, and removes its whole tree on destruction,
 * ignoring any error there.
 */
#include "host/TemporaryDirectory.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

namespace kassio::host {

TemporaryDirectory::TemporaryDirectory(const std::string& prefix) {
  std::string name = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  // mkdtemp rewrites the trailing XXXXXX in place, so afterwards name holds the path it created.
  if (!::mkdtemp(name.data()))
    throw std::system_error(errno, std::system_category(), "cannot make a temporary directory " + name);
  path_ = std::filesystem::absolute(name);
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace kassio::host
