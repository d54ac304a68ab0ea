#include "kassio/platform/json/JsonDecoder.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kassio::platform {
namespace {

struct Entry {
  std::optional<std::string> name;
  static constexpr auto jsonFields = std::make_tuple(jsonField("name", &Entry::name));
};

TEST(JsonDecoderTest, DecodesOneDocumentAfterAnother) {
  JsonDecoder decoder;
  const auto first = decoder.decode<std::map<std::string, Entry>>(R"({"T1":{"name":"first"}})");
  EXPECT_FALSE(decoder.decode<Entry>(R"({"name":)"));
  EXPECT_FALSE(decoder.decode<Entry>(R"({"name":1})"));
  const auto second = decoder.decode<std::vector<Entry>>(R"([{"name":"second"}])");
  const auto untyped = decoder.parse(R"({"b":1,"a":2})");

  // Decoded values own their text: later documents leave earlier results intact.
  ASSERT_TRUE(first && second && untyped);
  EXPECT_EQ(first->at("T1").name, "first");
  EXPECT_EQ(second->at(0).name, "second");
  EXPECT_EQ(writeJson(*untyped), R"({"b":1,"a":2})");
}

std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The readers descend one call per level, so a deep document from a hostile peer must be refused
// before it is read, wherever it sits: the root, a member a record reads, one it skips.
TEST(JsonDecoderTest, RefusesNestingDeeperThanItsCap) {
  JsonDecoder decoder;
  const std::string deepest = nested(JsonDecoder::maxDepth - 1);  // inside an object: maxDepth in all
  EXPECT_TRUE(decoder.parse(R"({"x":)" + deepest + "}"));
  EXPECT_TRUE(decoder.decode<Entry>(R"({"name":"kept","x":)" + deepest + "}"));
  for (const auto depth : {JsonDecoder::maxDepth, std::size_t{100000}}) {
    EXPECT_FALSE(decoder.parse(nested(depth + 1))) << depth;
    EXPECT_FALSE(decoder.parse(R"({"x":)" + nested(depth) + "}")) << depth;
    EXPECT_FALSE(decoder.decode<Entry>(R"({"name":"kept","x":)" + nested(depth) + "}")) << depth;
    EXPECT_FALSE(decoder.decode<std::vector<Entry>>(nested(depth))) << depth;
  }
  // A string ending in an escaped backslash ends there: what follows nests.
  EXPECT_FALSE(decoder.parse(R"({"a":"\\","x":)" + nested(JsonDecoder::maxDepth) + "}"));
  EXPECT_TRUE(decoder.parse(R"({"a":"\\","x":)" + deepest + "}"));
  // Brackets inside strings, escaped quotes among them, are text, not nesting.
  const std::string brackets = std::string(100000, '[') + R"(\"{)";
  const auto entry = decoder.decode<Entry>(R"({"name":")" + brackets + R"("})");
  ASSERT_TRUE(entry);
  EXPECT_EQ(*entry->name, std::string(100000, '[') + R"("{)");
}

}  // namespace
}  // namespace kassio::platform
