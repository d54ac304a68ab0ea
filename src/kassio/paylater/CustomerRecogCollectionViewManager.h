#pragma once

#include <memory>
#include <optional>

#include "kassio/paylater/CustomerRecogCollectionViewCell.h"
#include "kassio/platform/ui/AttributedString.h"
#include "kassio/platform/ui/ListView.h"
#include "kassio/transactions/LoyaltyResponse.h"

namespace kassio {

// The customer-recognition strip of the payment screens: for a returning customer, two cards
// side by side, what they spent in how many visits over the last 30 days and over the last 90.
// Empty until the first loyalty answer; each later answer replaces the cards.
class CustomerRecogCollectionViewManager final : public platform::ListDataSource,
                                                 public platform::ListDelegate,
                                                 public std::enable_shared_from_this<CustomerRecogCollectionViewManager> {
 public:
  static constexpr platform::Size itemSize = CustomerRecogCollectionViewCell::size;
  static constexpr double minimumInteritemSpacing = 10;
  static constexpr double minimumLineSpacing = 10;
  static constexpr platform::EdgeInsets sectionInset{0, 16, 0, 0};

  std::weak_ptr<platform::ListView> collectionView;
  // The latest loyalty answer; setting it directly only stores it.
  std::optional<LoyaltyResponse> data;

  // Serves the strip: its cards side by side, this presenter its data source and delegate.
  void setUp(const std::shared_ptr<platform::ListView>& list);
  // Shows a loyalty answer; without one the cards shown stay as they are.
  void update(const std::optional<LoyaltyResponse>& loyaltyResponse);

  // Item 0 is the 30-day card, any other the 90-day card: "Spent ", the amount, " in ", the
  // visits, " visits". A missing count reads 0 and a missing or unreadable spend 0.00.
  platform::AttributedString detailText(int item) const;
  static const char* iconName(int item);

  // Entry points of the card layout's buttons, which these cards do not use.
  void dropDownButtonTapped(platform::View* sender) { (void)sender; }
  void gotoDetailsButtonTapped(platform::View* sender) { (void)sender; }

  int numberOfItems(platform::ListView& list, int section) override;
  std::shared_ptr<platform::View> cellForItem(platform::ListView& list, platform::IndexPath indexPath) override;
};

}  // namespace kassio
