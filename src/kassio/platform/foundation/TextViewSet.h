#pragma once

#include <cstddef>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace kassio::platform {

// A set of texts viewed where they lie (they must outlive the set), its nodes carved from one
// arena and released together. The sets a walk over a chain's terminals builds hold tens of
// thousands of TIDs or MIDs for one walk; freeing them node by node through the heap cost more
// than building and reading them.
class TextViewSet {
 public:
  TextViewSet() = default;
  explicit TextViewSet(const std::vector<std::string>& texts) {
    reserve(texts.size());
    for (const auto& text : texts) insert(text);
  }
  TextViewSet(const TextViewSet&) = delete;
  TextViewSet& operator=(const TextViewSet&) = delete;

  void reserve(std::size_t count) { set_.reserve(count); }
  void insert(std::string_view text) { set_.insert(text); }
  bool contains(std::string_view text) const { return set_.contains(text); }
  bool empty() const { return set_.empty(); }

 private:
  std::pmr::monotonic_buffer_resource arena_;
  std::pmr::unordered_set<std::string_view> set_{&arena_};
};

}  // namespace kassio::platform
