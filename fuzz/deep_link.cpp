// The deep-link router: any text a banner or a host hands it gives a route the host knows (0 to
// 77), recorded first in the user defaults; a route matched whole matches in any ASCII letter
// case too.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "kassio/banners/DeepLinkHelper.h"
#include "kassio/platform/foundation/MemoryUserDefaults.h"
#include "kassio/platform/foundation/Platform.h"

namespace {

// The routes matched by a prefix anywhere in the text, in the letter case written.
bool isPrefixRoute(int value) { return value == 52 || value == 53 || value == 60 || value == 76 || value == 77; }

std::string asciiUppercase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kassio;
  static const kassio::DeepLinkConfiguration links;
  auto defaults = std::make_shared<platform::MemoryUserDefaults>();
  platform::Platform::current().userDefaults = defaults;
  const std::string text(reinterpret_cast<const char*>(data), size);

  const int value = DeepLinkHelper::deepLinkValue(text, links);
  fuzz::require(value >= 0 && value <= 77, "a route is 0 to 77");
  fuzz::require(defaults->string(std::string(DeepLinkHelper::deepLinkURLKey)) == text, "the link is recorded as given");
  if (!isPrefixRoute(value))
    fuzz::require(DeepLinkHelper::deepLinkValue(asciiUppercase(text), links) == value,
                  "a whole-text route matches in any letter case");
  return 0;
}
