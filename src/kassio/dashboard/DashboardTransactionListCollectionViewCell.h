#pragma once

#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/Cell.h"
#include "kassio/platform/ui/ImageView.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/StackView.h"

namespace kassio {

// One row of the dashboard's latest transactions: type and state icons, the identifying line
// with the channel icons, the time, the amount and the settlement badge.
class DashboardTransactionListCollectionViewCell final : public platform::Cell {
  KASSIO_CELL(DashboardTransactionListCollectionViewCell)
 public:
  static constexpr double rowHeight = 80;

  KASSIO_OUTLET(platform::View, containerView);
  KASSIO_OUTLET(platform::StackView, grayContainerView);
  KASSIO_OUTLET(platform::ImageView, transactionIconImageView);
  KASSIO_OUTLET(platform::ImageView, transactionStatusImageView);
  KASSIO_OUTLET(platform::Label, cardNumberLabel);
  KASSIO_OUTLET(platform::Label, paidViaLbl);
  KASSIO_OUTLET(platform::ImageView, cardIconImageView1);
  KASSIO_OUTLET(platform::ImageView, cardIconImageView2);
  KASSIO_OUTLET(platform::ImageView, ivLinkIcon);
  KASSIO_OUTLET(platform::Label, dateLabel);
  KASSIO_OUTLET(platform::Label, amountLabel);
  KASSIO_OUTLET(platform::Button, flexiStatus);  // the settlement badge

  // Same-day settlement: the badge reads "Instant" in green, otherwise "One Day" in amber.
  bool isFlexi() const { return isFlexi_; }
  void setIsFlexi(bool value);
  // Whether the row may show the badge. The badge stays hidden either way.
  bool isShowFlexi() const { return isShowFlexi_; }
  void setIsShowFlexi(bool value);

 protected:
  void loadView() override;

 private:
  KASSIO_OUTLET(platform::StackView, detailsStack);
  KASSIO_OUTLET(platform::StackView, channelStack);
  KASSIO_OUTLET(platform::StackView, amountStack);

  bool isFlexi_ = false;
  bool isShowFlexi_ = false;
};

}  // namespace kassio
