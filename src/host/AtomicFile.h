#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>

namespace kassio::host {

// Writes `bytes` to `path` so that nobody ever sees half a file: they go to a temporary file
// beside it, which is flushed to the disk and then renamed over `path`. The error the operating
// system gave, or none; a failed write leaves no temporary file behind.
std::error_code writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace kassio::host
