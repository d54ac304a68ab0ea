// PaymentDashboardVC: the banner carousel at the foot of the dashboard — the feed narrowed to
// this merchant, one banner per page in priority order, a page every five seconds, and taps
// that hand a deep link to the host or open the banner's address.
#include <algorithm>

#include "kassio/banners/BannerNavigation.h"
#include "kassio/banners/BannerValidation.h"
#include "kassio/banners/DeepLinkHelper.h"
#include "kassio/banners/PaymentsBannerCollectionViewCell.h"
#include "kassio/dashboard/PaymentDashboardVC.h"
#include "kassio/entry/KassioManager.h"
#include "kassio/entry/KassioState.h"
#include "kassio/entry/TextCase.h"
#include "kassio/paylater/ListPaging.h"
#include "kassio/platform/foundation/NotificationCenter.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/UserDefaults.h"
#include "kassio/platform/foundation/Weakly.h"
#include "kassio/platform/json/JsonValue.h"
#include "kassio/platform/ui/ImageLoader.h"
#include "kassio/platform/ui/UrlOpener.h"

namespace kassio {

using namespace platform;

namespace {

constexpr TimeInterval kAutoScrollInterval = 5.0;
constexpr const char* kBannerAction = "BannerAction";

void announceBannerAction(const char* type) {
  Platform::current().notificationCenter->post(kBannerAction, {}, {{"type", std::string(type)}});
}

// A banner's app action: a JSON object of texts. Anything else reads as no object.
std::optional<std::map<std::string, std::string>> appActionOf(const BannerDatum& banner) {
  return decodeJson<std::map<std::string, std::string>>(std::string_view(banner.bannerAppAction.value_or("")));
}

bool mentionsFlexi(const std::string& title) { return lowercasedText(title).find("flexi") != std::string::npos; }

}  // namespace

void PaymentDashboardVC::loadBanners() {
  auto manager = KassioManager::networkManager();
  if (!manager) return;
  manager->callAPIService<BannersResponse>(
      true, AuthCustome::bannerList(),
      [screen = std::static_pointer_cast<Self>(shared_from_this())](std::optional<BannersResponse> response) {
        screen->showBanners(response);
      });
}

// The first dashboard section of the feed, narrowed to the selected terminals' segments and
// the merchant's roles.
void PaymentDashboardVC::showBanners(const std::optional<BannersResponse>& response) {
  if (!response) return;
  setArrPaymentBanners({});
  const auto sections = response->paymentsDashboardSections();
  if (sections.empty() || !sections.front().bannerData) return;
  const auto& state = KassioState::shared();
  TidSegments segments;
  for (const auto& [tid, names] : state.locationSegment) {
    const bool picked = std::any_of(state.selectedTerminals.begin(), state.selectedTerminals.end(),
                                    [&](const SelectedTerminal& terminal) { return terminal.tid.tidNumber == tid; });
    if (picked) segments.emplace(tid, names);
  }
  const auto& defaults = *Platform::current().userDefaults;
  setArrPaymentBanners(checkBannerValidation(*sections.front().bannerData, segments,
                                             defaults.string(KassioManager::userRoleKey).value_or(""),
                                             defaults.string(KassioManager::ausRoleKey).value_or("")));
}

void PaymentDashboardVC::setArrPaymentBanners(std::vector<BannerDatum> banners) {
  std::stable_sort(banners.begin(), banners.end(), [](const BannerDatum& a, const BannerDatum& b) {
    return a.priorityOrder.value_or(0) < b.priorityOrder.value_or(0);
  });
  arrPaymentBanners_ = std::move(banners);
  if (arrPaymentBanners_.empty()) {
    bannersView->hidden = true;
    return;
  }
  horizontalPag->hidden = arrPaymentBanners_.size() == 1;
  bannersView->hidden = false;
  horizontalPag->totalPageCount = static_cast<int>(arrPaymentBanners_.size());
  bannersCollectionView->reloadData();
  restartBannerTimer();
}

void PaymentDashboardVC::restartBannerTimer() {
  if (timer_) timer_->invalidate();
  timer_ = Platform::current().runLoop->scheduledTimer(
      kAutoScrollInterval, true, weakly(this, [](Self& screen, Timer&) { screen.scrollAutomatically(); }));
}

// Each page moves on to the next, the last one back to the first.
void PaymentDashboardVC::scrollAutomatically() {
  Platform::current().runLoop->async(weakly(this, [](Self& screen) {
    const int count = static_cast<int>(screen.arrPaymentBanners_.size());
    if (count == 0) return;
    auto& pages = *screen.bannersCollectionView;
    for (const auto& visible : pages.indexPathsForVisibleItems()) {
      const bool last = visible.item >= count - 1;
      const IndexPath target{visible.section, last ? 0 : visible.item + 1};
      screen.horizontalPag->indicatorOffset = target.item;
      pages.scrollToItem(target, last ? ListView::ScrollPosition::left : ListView::ScrollPosition::right, true);
    }
  }));
}

void PaymentDashboardVC::scrollViewDidEndDecelerating() {
  auto& pages = *bannersCollectionView;
  horizontalPag->indicatorOffset = restingPage(pages, static_cast<int>(arrPaymentBanners_.size()));
  restartBannerTimer();
}

int PaymentDashboardVC::numberOfItems(ListView& list, int section) {
  if (&list != &*bannersCollectionView || section != 0) return 0;
  return static_cast<int>(arrPaymentBanners_.size());
}

std::shared_ptr<View> PaymentDashboardVC::cellForItem(ListView& list, IndexPath indexPath) {
  if (&list != &*bannersCollectionView || indexPath.item < 0 ||
      static_cast<std::size_t>(indexPath.item) >= arrPaymentBanners_.size())
    return nullptr;
  const auto& banner = arrPaymentBanners_[static_cast<std::size_t>(indexPath.item)];
  auto cell = std::make_shared<PaymentsBannerCollectionViewCell>();
  cell->loadIfNeeded();
  cell->viewBG->cornerRadius = 8;
  cell->viewBG->clipsToBounds = true;
  // A banner without a picture leaves its page to the HTML.
  cell->imgView->hidden = !banner.bannerImgURL;
  if (banner.bannerImgURL) Platform::current().imageLoader->load(cell->imgView.lock(), banner.bannerImgURL);
  const std::string html = banner.mlcmHtmlContent.value_or("");
  cell->webContainerView->hidden = html.empty();
  cell->completion = weakly(this, [](Self& screen, const std::string& address) { screen.bannerAskedToOpen(address); });
  cell->wkWebView->loadHTMLString(html);
  return cell;
}

void PaymentDashboardVC::didSelectItem(ListView& list, IndexPath indexPath) {
  if (&list != &*bannersCollectionView || indexPath.item < 0 ||
      static_cast<std::size_t>(indexPath.item) >= arrPaymentBanners_.size())
    return;
  bannerTapped(arrPaymentBanners_[static_cast<std::size_t>(indexPath.item)]);
}

void PaymentDashboardVC::didEndDecelerating(ListView& list) {
  if (&list == &*bannersCollectionView) scrollViewDidEndDecelerating();
}

// The host's online-store onboarding links are its own to open; they do nothing here.
void PaymentDashboardVC::bannerTapped(const BannerDatum& banner) {
  const auto action = appActionOf(banner);
  const auto link = action ? action->find("deepLinkURL") : std::map<std::string, std::string>::const_iterator{};
  const bool hasLink = action && link != action->end();
  if (hasLink && KassioManager::deepLinkConfiguration().isOnboardingLink(link->second)) return;
  if (banner.bannerTitle && mentionsFlexi(*banner.bannerTitle)) return announceBannerAction("flexi");
  if (hasLink) return handOverDeepLink(DeepLinkHelper::deepLinkValue(link->second));
  const std::string address = banner.bannerURL.value_or("");
  if (absoluteURLScheme(address)) Platform::current().urlOpener->openUrl(address);
}

// An address the HTML asked to open that the host routes nowhere is dropped.
void PaymentDashboardVC::bannerAskedToOpen(const std::string& address) {
  if (const int value = DeepLinkHelper::deepLinkValue(address); value != 0) handOverDeepLink(value);
}

// The host serves the action from the user defaults when it hears of it.
void PaymentDashboardVC::handOverDeepLink(int value) {
  Platform::current().userDefaults->set(DeepLinkHelper::deepLinkValueKey, std::int64_t{value});
  announceBannerAction("deeplink");
}

}  // namespace kassio
