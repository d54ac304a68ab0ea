/*
 * Checks whether an address is an absolute URL in printable ASCII, and records those that pass.
 * openUrl records a passing address at once. It does not call the completion directly: it posts
 * the outcome to the current platform's run loop.
 */
#include "host/RecordingUrlOpener.h"

#include <algorithm>

#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/RunLoop.h"

namespace kassio::host {

namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool RecordingUrlOpener::isOpenableUrl(std::string_view url) {
  const auto colon = url.find(':');
  // Needs a non-empty scheme and something after the colon, so "tel:" and ":x" are refused, as is
  // text with no colon.
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == url.size()) return false;
  const auto scheme = url.substr(0, colon);
  // The scheme starts with a letter, then letters, digits, '+', '-' or '.': "a+b.c" passes and
  // "1a" does not.
  const bool schemeOk = isAsciiLetter(scheme.front()) && std::all_of(scheme.begin(), scheme.end(), [](char c) {
                          return isAsciiLetter(c) || isAsciiDigit(c) || c == '+' || c == '-' || c == '.';
                        });
  // Printable ASCII only: no blanks, control characters or raw non-ASCII bytes.
  const bool textOk = std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7F; });
  return schemeOk && textOk;
}

void RecordingUrlOpener::openUrl(const std::string& url, Completion completion) {
  const bool opened = isOpenableUrl(url);
  if (opened) openedUrls_.push_back(url);
  // The completion is moved into the posted task together with the result, so the caller's
  // callback outlives this call.
  platform::Platform::current().runLoop->async([completion = std::move(completion), opened] {
    if (completion) completion(opened);
  });
}

}  // namespace kassio::host
