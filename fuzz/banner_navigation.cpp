// What a banner's web view does with a navigation: the first byte is the navigation type, the
// rest the address the page asked for.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "kassio/banners/BannerNavigation.h"

// Byte 0 picks the navigation type by its low bit only: odd bytes give `other`, even bytes a link
// tap. The bytes after it form the address, which may be empty. For example, "\x01about:blank"
// checks a non-tap navigation to "about:blank".
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kassio;
  using platform::NavigationPolicy;
  // An empty input has no type byte, so it is skipped before data[0] is read.
  if (size == 0) return 0;
  const auto type = data[0] & 1 ? platform::NavigationType::other : platform::NavigationType::linkActivated;
  const std::string_view url(reinterpret_cast<const char*>(data + 1), size - 1);

  const auto decision = decideBannerNavigation(url, type);
  const auto scheme = absoluteURLScheme(url);
  if (scheme) {
    fuzz::require(!scheme->empty() && scheme->size() < url.size() && url[scheme->size()] == ':',
                  "the scheme is what comes before the first colon");
    for (const char c : *scheme) fuzz::require(!(c >= 'A' && c <= 'Z'), "the scheme is lower-cased");
  }
  // The branches are tried in order, so a link tap with any address lands in the first one,
  // whether or not the address has a scheme. Only non-tap navigations with a non-empty address
  // reach the scheme checks.
  if (type == platform::NavigationType::linkActivated || url.empty()) {
    fuzz::require(decision == BannerNavigationDecision{}, "taps and address-less requests load as usual");
  } else if (!scheme) {
    fuzz::require(decision == BannerNavigationDecision{NavigationPolicy::cancel, std::nullopt},
                  "an address that is not absolute is cancelled without a callback");
  } else if (decision.openedURL) {
    fuzz::require(decision.policy == NavigationPolicy::cancel && *decision.openedURL == url,
                  "a script's navigation is cancelled and reported as asked");
  } else {
    // A navigation that is neither cancelled nor reported may only load in place, and only when
    // its scheme is "about".
    fuzz::require(decision.policy == NavigationPolicy::allow && *scheme == "about", "only about: documents load");
  }
  return 0;
}
