#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kassio::host {

// Images by address, held in memory up to a total number of bytes: adding one past the bound
// drops the least recently used. An image larger than the whole bound is not kept.
class MemoryImageCache {
 public:
  using Bytes = std::vector<std::uint8_t>;

  explicit MemoryImageCache(std::size_t capacityBytes) : capacity_(capacityBytes) {}

  // The image kept for the address, now the most recently used; null when none is.
  const Bytes* find(const std::string& address);
  void insert(const std::string& address, Bytes image);

  std::size_t sizeBytes() const { return size_; }
  std::size_t count() const { return entries_.size(); }

 private:
  using Entries = std::list<std::pair<std::string, Bytes>>;  // most recently used first

  void erase(Entries::iterator entry);

  std::size_t capacity_;
  std::size_t size_ = 0;
  Entries entries_;
  std::unordered_map<std::string, Entries::iterator> index_;
};

}  // namespace kassio::host
