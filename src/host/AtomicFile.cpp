/*
 * Writes a file through a hidden temporary beside it. The steps run in order: create it uniquely,
 * set mode 0644, write every byte, fsync, close, then rename it over the target. The first failing
 * step skips the later ones except close, removes the temporary, and is the error returned.
 */
#include "host/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace kassio::host {

namespace {

std::error_code lastError() { return {errno, std::system_category()}; }

// Loops because write may take fewer bytes than asked. After EINTR the same remainder is sent
// again, and the span advances only by what was actually written.
std::error_code writeAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return lastError();
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return {};
}

}  // namespace

std::error_code writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  // The temporary sits in the target's own folder, named with a leading dot; mkostemp replaces the
  // six X's. For example, "/c/a.png" becomes "/c/.a.png.XXXXXX".
  std::string temporary = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return lastError();
  // mkostemp makes the file private to its owner; the finished file is an ordinary one.
  std::error_code error = ::fchmod(fd, 0644) == 0 ? std::error_code() : lastError();
  if (!error) error = writeAll(fd, bytes);
  if (!error && ::fsync(fd) != 0) error = lastError();
  // close runs even after an earlier failure, but its error is kept only when nothing failed
  // before it.
  if (::close(fd) != 0 && !error) error = lastError();
  if (!error && std::rename(temporary.c_str(), path.c_str()) != 0) error = lastError();
  if (error) ::unlink(temporary.c_str());
  return error;
}

}  // namespace kassio::host
