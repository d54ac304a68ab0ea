#include "kassio/payment/ContactNumber.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "kassio/payment/PaymentEntryRules.h"
#include "kassio/platform/text/UnicodeText.h"

namespace kassio {

namespace {

// Blanks and line breaks of every kind, and the separators people write between digit groups.
bool isDropped(UChar32 c) { return u_hasBinaryProperty(c, UCHAR_WHITE_SPACE) || c == '-' || c == '(' || c == ')'; }

}  // namespace

std::string cleanedContactNumber(std::string_view phoneNumber) {
  std::string kept;
  const auto* bytes = reinterpret_cast<const uint8_t*>(phoneNumber.data());
  const auto length = static_cast<int32_t>(phoneNumber.size());
  for (int32_t at = 0; at < length;) {
    const int32_t start = at;
    UChar32 c;
    U8_NEXT(bytes, at, length, c);
    // Bytes that are not UTF-8 are not part of any number a person can read.
    if (c < 0 || isDropped(c)) continue;
    kept.append(phoneNumber.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
  }
  return platform::graphemeSuffix(kept, PaymentEntryRules::fieldLimit);
}

std::optional<std::string> mobileNumberOf(const platform::Contact& contact) {
  if (contact.phoneNumbers.empty()) return std::nullopt;
  return cleanedContactNumber(contact.phoneNumbers.front());
}

}  // namespace kassio
