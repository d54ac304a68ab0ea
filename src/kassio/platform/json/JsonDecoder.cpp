/*
 * Implements JsonDecoder's untyped parse and the buffer work behind every decode. start strips a
 * byte-order mark, copies the text between brackets into a reused, zero-padded buffer and starts
 * the simdjson parser on it. lastDocumentIs compares later text against that same copy.
 */
#include "kassio/platform/json/JsonDecoder.h"

#include <cstring>

namespace kassio::platform {


std::optional<JsonValue> JsonDecoder::parse(std::string_view utf8Text) {
  JsonValue value;
  if (!readDocument(utf8Text, [&](simdjson::ondemand::value root) { return readJsonValue(root, value); }))
    return std::nullopt;
  return value;
}

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutByteOrderMark(std::string_view utf8Text) {
  if (utf8Text.starts_with(byteOrderMark)) utf8Text.remove_prefix(byteOrderMark.size());
  return utf8Text;
}

}  // namespace

bool JsonDecoder::lastDocumentIs(std::string_view utf8Text) const {
  utf8Text = withoutByteOrderMark(utf8Text);
  // Before any document, documentLength_ is empty and equals no size, so this is false. Otherwise
  // the text is compared with the bytes after the '[' at text_[0].
  return documentLength_ == utf8Text.size() &&
         (utf8Text.empty() || std::memcmp(text_.get() + 1, utf8Text.data(), utf8Text.size()) == 0);
}

bool JsonDecoder::start(std::string_view utf8Text, simdjson::ondemand::document& document) {
  // Cleared first, so a throw part-way through leaves no stale match for lastDocumentIs.
  documentLength_.reset();
  utf8Text = withoutByteOrderMark(utf8Text);

  // Two more bytes for the brackets: "{}" gives length 4 and a buffer holding "[{}]" followed by
  // the zeroed padding.
  const std::size_t length = utf8Text.size() + 2;
  if (capacity_ < length + simdjson::SIMDJSON_PADDING) {
    capacity_ = length + simdjson::SIMDJSON_PADDING;
    text_ = std::make_unique_for_overwrite<char[]>(capacity_);
  }
  text_[0] = '[';
  // An empty view may have no data at all, which memcpy must not be handed even for no bytes.
  if (!utf8Text.empty()) std::memcpy(text_.get() + 1, utf8Text.data(), utf8Text.size());
  text_[length - 1] = ']';
  std::memset(text_.get() + length, 0, simdjson::SIMDJSON_PADDING);
  documentLength_ = utf8Text.size();
  return parser_.iterate(text_.get(), length, capacity_).get(document) == simdjson::SUCCESS;
}

}  // namespace kassio::platform
