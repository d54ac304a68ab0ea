#include "kassio/banners/PaymentsBannerCollectionViewCell.h"

#include "kassio/banners/BannerNavigation.h"
#include "kassio/platform/ui/Elements.h"

namespace kassio {

using namespace platform;

// The picture fills the page; the HTML container lies over it and is shown only for a banner
// that has HTML.
void PaymentsBannerCollectionViewCell::loadView() {
  applyBox(*this, {.size = {0, pageHeight}});
  // A quiet grey shows until the picture has come.
  auto& background = add(viewBG, makeView({.box = {.size = {0, pageHeight}, .background = Color{0xEE, 0xF0, 0xF2, 1},
                                                   .clipsToBounds = true}}));
  add(imgView, background, makeImageView({.box = {.origin = {0, 0}, .size = {0, pageHeight}}}));
  auto& container = add(webContainerView, background, makeView({.box = {.origin = {0, 0}, .size = {0, pageHeight}}}));
  auto& web = add(wkWebView, container, std::make_shared<WebView>());
  applyBox(web, {.size = {0, pageHeight}});  // the page fills the banner
  web.isScrollEnabled = false;
  web.userScripts.emplace_back(bannerViewportScript);
  web.navigationDelegate = std::shared_ptr<WebViewNavigationDelegate>(shared_from_this(), this);
}

NavigationPolicy PaymentsBannerCollectionViewCell::decidePolicy(WebView&, const std::string& url,
                                                                NavigationType type) {
  auto decision = decideBannerNavigation(url, type);
  if (decision.openedURL && completion) completion(*decision.openedURL);
  return decision.policy;
}

}  // namespace kassio
