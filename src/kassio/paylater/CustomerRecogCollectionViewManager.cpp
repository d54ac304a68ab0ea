/*
 * Serves the customer-recognition list. setUp binds the list and makes this object its data source
 * and delegate. update stores each loyalty answer and reloads the list. The list then asks for two
 * cells; each is built fresh and filled with an icon and a spend-and-visits text read from the
 * stored answer.
 */
#include "kassio/paylater/CustomerRecogCollectionViewManager.h"

#include "kassio/dashboard/NumberExtensions.h"
#include "kassio/entry/KassioState.h"
#include "kassio/paylater/BundleImage.h"
#include "kassio/platform/text/DecimalReading.h"

namespace kassio {

using namespace platform;

void CustomerRecogCollectionViewManager::setUp(const std::shared_ptr<ListView>& list) {
  collectionView = list;
  list->scrollDirection = ListView::ScrollDirection::horizontal;
  list->interitemSpacing = minimumInteritemSpacing;
  // weak_from_this only yields a reference when this presenter is already owned by a shared_ptr.
  // The list holds the references weakly, so the owner must keep the presenter alive.
  list->dataSource = weak_from_this();
  list->delegate = weak_from_this();
}

void CustomerRecogCollectionViewManager::update(const std::optional<LoyaltyResponse>& loyaltyResponse) {
  if (!loyaltyResponse) return;
  data = loyaltyResponse;
  if (auto list = collectionView.lock()) list->reloadData();
}

const char* CustomerRecogCollectionViewManager::iconName(int item) { return item == 0 ? "img3" : "img9"; }

AttributedString CustomerRecogCollectionViewManager::detailText(int item) const {
  std::optional<std::string> count, spend;
  if (data && data->loyaltyDetail) {
    const auto& detail = *data->loyaltyDetail;
    count = item == 0 ? detail.count30 : detail.count90;
    spend = item == 0 ? detail.spend30 : detail.spend90;
  }
  // A spend of "1500.50" reads as 1500.5; a missing spend falls back to "0.00", which reads as 0.
  const double amount = readDecimal(spend.value_or("0.00")).value_or(0);

  std::optional<Font> font;
  // Without an app font, every run carries no font.
  if (const auto& appFont = KassioState::shared().appFont) font = appFont->interRegular(12);
  AttributedString text{{TextRun{"Spent ", font}}};
  const auto currency = toCurrencyString(amount, "$", CurrencyFonts{font, font, font}, 2);
  text.runs.insert(text.runs.end(), currency.runs.begin(), currency.runs.end());
  text.runs.push_back(TextRun{" in ", font});
  text.runs.push_back(TextRun{count.value_or("0"), font});
  text.runs.push_back(TextRun{" visits", font});
  return text;
}

int CustomerRecogCollectionViewManager::numberOfItems(ListView&, int section) {
  // No cards appear before the first stored answer; after it there are always exactly two.
  return section == 0 && data ? 2 : 0;
}

std::shared_ptr<View> CustomerRecogCollectionViewManager::cellForItem(ListView&, IndexPath indexPath) {
  // Each cell is made anew on every request; none is reused through reuseIdentifier.
  auto cell = std::make_shared<CustomerRecogCollectionViewCell>();
  cell->loadIfNeeded();
  cell->iconImageView->image = bundleImage(iconName(indexPath.item));
  cell->detailTextLabel->setAttributedText(detailText(indexPath.item));
  return cell;
}

}  // namespace kassio
