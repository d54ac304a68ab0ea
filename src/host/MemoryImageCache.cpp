/*
 * Keeps images in a least-recently-used cache bounded by bytes. entries_ holds them newest first,
 * index_ maps each address to its list node, and size_ sums their byte counts. erase updates all
 * three together.
 */
#include "host/MemoryImageCache.h"

namespace kassio::host {

const MemoryImageCache::Bytes* MemoryImageCache::find(const std::string& address) {
  auto found = index_.find(address);
  if (found == index_.end()) return nullptr;
  // splice moves the node to the front without invalidating iterators, so the iterator stored in
  // index_ stays valid.
  entries_.splice(entries_.begin(), entries_, found->second);
  return &found->second->second;
}

void MemoryImageCache::insert(const std::string& address, Bytes image) {
  if (auto found = index_.find(address); found != index_.end()) erase(found->second);
  // An old copy under the same address is dropped even when the new image is too large to keep.
  if (image.size() > capacity_) return;
  while (!entries_.empty() && size_ + image.size() > capacity_) erase(std::prev(entries_.end()));
  size_ += image.size();
  entries_.emplace_front(address, std::move(image));
  index_[address] = entries_.begin();
}

void MemoryImageCache::erase(Entries::iterator entry) {
  size_ -= entry->second.size();
  index_.erase(entry->first);
  entries_.erase(entry);
}

}  // namespace kassio::host
