#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kassio/platform/ui/Cell.h"
#include "kassio/platform/ui/ImageView.h"
#include "kassio/platform/ui/WebView.h"

namespace kassio {

// One page of the dashboard's banner carousel: the banner's picture, or its HTML snippet over
// it. The snippet's scripts open their target by assigning a new location; the cell cancels
// that navigation and hands the address to `completion` instead (decideBannerNavigation).
class PaymentsBannerCollectionViewCell final : public platform::Cell,
                                               public platform::WebViewNavigationDelegate {
  KASSIO_CELL(PaymentsBannerCollectionViewCell)
 public:
  static constexpr const char* reuseIdentifier = "PaymentOfferBannersCollectionViewCell";
  static constexpr double pageHeight = 160;

  KASSIO_OUTLET(platform::View, viewBG);
  KASSIO_OUTLET(platform::ImageView, imgView);
  KASSIO_OUTLET(platform::View, webContainerView);
  KASSIO_OUTLET(platform::WebView, wkWebView);

  // The address the HTML asked to open.
  std::function<void(std::string)> completion;

  platform::NavigationPolicy decidePolicy(platform::WebView& webView, const std::string& url,
                                          platform::NavigationType type) override;

 protected:
  void loadView() override;
};

}  // namespace kassio
