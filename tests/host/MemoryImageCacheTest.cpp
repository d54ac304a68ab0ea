/*
 * Checks that MemoryImageCache, given 10 bytes, drops the least recently used entries to stay
 * within them, with a find counting as a use. It also checks that inserting an existing key again
 * replaces its bytes.
 */
#include "host/MemoryImageCache.h"

#include <gtest/gtest.h>

namespace kassio::host {
namespace {

MemoryImageCache::Bytes ofSize(std::size_t size, std::uint8_t fill = 1) { return MemoryImageCache::Bytes(size, fill); }

TEST(MemoryImageCache, DropsTheLeastRecentlyUsedToStayWithinItsBytes) {
  MemoryImageCache cache(10);
  cache.insert("a", ofSize(4));
  cache.insert("b", ofSize(4));
  ASSERT_NE(cache.find("a"), nullptr);  // now b is the least recently used
  // a and b hold 8 bytes, and c's 4 would make 12, over 10. So b, used least recently, is dropped
  // and 8 bytes remain.
  cache.insert("c", ofSize(4));
  EXPECT_EQ(cache.find("b"), nullptr);
  EXPECT_NE(cache.find("a"), nullptr);
  EXPECT_NE(cache.find("c"), nullptr);
  EXPECT_EQ(cache.sizeBytes(), 8u);

  cache.insert("too big", ofSize(11));
  EXPECT_EQ(cache.find("too big"), nullptr);
  EXPECT_EQ(cache.count(), 2u) << "an image larger than the cache pushed others out";

  cache.insert("a", ofSize(2, 7));  // replaces, and counts its new size
  ASSERT_NE(cache.find("a"), nullptr);
  EXPECT_EQ(*cache.find("a"), ofSize(2, 7));
  // The new a of 2 bytes plus c's 4 gives 6.
  EXPECT_EQ(cache.sizeBytes(), 6u);
}

}  // namespace
}  // namespace kassio::host
