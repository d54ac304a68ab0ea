/*
 * Stores a web view's HTML and records the navigations its delegate allows; loading HTML reports a
 * finished navigation to the delegate at once, inside the call.
 */
#include "kassio/platform/ui/WebView.h"

namespace kassio::platform {

void WebView::loadHTMLString(std::string html, std::string baseURL) {
  html_ = std::move(html);
  baseURL_ = std::move(baseURL);
  if (auto delegate = navigationDelegate.lock()) delegate->didFinishNavigation(*this);
}

bool WebView::navigate(const std::string& url, NavigationType type) {
  auto delegate = navigationDelegate.lock();
  if (delegate && delegate->decidePolicy(*this, url, type) == NavigationPolicy::cancel) return false;
  // Only allowed navigations are recorded, and the shown HTML stays as it was.
  loadedURLs_.push_back(url);
  return true;
}

void WebView::describe(nlohmann::ordered_json& out) const {
  View::describe(out);
  out["html"] = html_;
  out["userScripts"] = userScripts;
  out["scrollEnabled"] = isScrollEnabled;
}

}  // namespace kassio::platform
