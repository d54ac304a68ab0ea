#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "kassio/banners/BannerDatum.h"
#include "kassio/banners/BannersResponse.h"
#include "kassio/dashboard/DashboardTransactionsListCollectionViewManager.h"
#include "kassio/dashboard/EmptyStatesView.h"
#include "kassio/dashboard/MiniStatementAPIProtocol.h"
#include "kassio/dashboard/SalesAPIProtocol.h"
#include "kassio/entry/AuthMPosAPI.h"
#include "kassio/entry/DateRange.h"
#include "kassio/entry/PaymentFlowType.h"
#include "kassio/entry/TerminalEntry.h"
#include "kassio/entry/calendarFilterType.h"
#include "kassio/platform/foundation/Notification.h"
#include "kassio/platform/foundation/RunLoop.h"
#include "kassio/platform/foundation/Subscription.h"
#include "kassio/platform/json/JsonField.h"
#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/LayoutConstraint.h"
#include "kassio/platform/ui/ListView.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/ScrollView.h"
#include "kassio/platform/ui/StackView.h"
#include "kassio/platform/ui/TextField.h"
#include "kassio/ui/HorizontalPageController.h"

namespace kassio {

// The merchant's payments home: which outlet and terminals the figures are for, the two ways of
// taking money (an amount, or the static QR code), today's successful sales, the latest three
// successful transactions with their receipts, and a carousel of the bank's banners. It reloads
// whenever the outlet selection changes, here, in the host, or when it comes back into view.
class PaymentDashboardVC final : public platform::Screen,
                                 public platform::TextFieldDelegate,
                                 public platform::ListDataSource,
                                 public platform::ListDelegate {
  KASSIO_SCREEN(PaymentDashboardVC)
  // Written through their setters, which refresh what follows from them.
  std::vector<std::string> selectedTidList_;
  std::vector<BannerDatum> arrPaymentBanners_;

 public:
  // What the entry hands over.
  struct Inputs {
    std::optional<PaymentFlowType> paymentFlowType{};
    std::optional<std::vector<TerminalEntry>> allTids{};  // passed on to the payment screen
    std::shared_ptr<MiniStatementAPIProtocol> miniApi{};
    std::shared_ptr<AuthMPosAPI> api{};  // held; the dashboard asks nothing of it
    std::function<void()> transactionNavCompletion{};     // opens the host's transaction history
    std::function<void()> helpAndSupportNavCompletion{};  // held for the host's help pages
  };
  static std::shared_ptr<Self> make(Inputs inputs);

  Inputs inputs;
  std::shared_ptr<SalesAPIProtocol> saleApi;  // made when the screen loads
  std::optional<calendarFilterType> calenderType;
  std::vector<std::string> allTIDs;
  std::vector<BannerDatum> mlcmTopBanner;
  DateRange dateRange;  // of the last mini statement asked for
  const std::vector<std::string>& selectedTidList() const { return selectedTidList_; }
  // Shows the figures of these terminals: the header, Scan & Pay and today's sales follow.
  void setSelectedTidList(std::vector<std::string> tids);
  // The carousel's pages, in priority order once set.
  const std::vector<BannerDatum>& arrPaymentBanners() const { return arrPaymentBanners_; }
  void setArrPaymentBanners(std::vector<BannerDatum> banners);
  static constexpr auto stateFields =
      std::make_tuple(platform::jsonField("selectedTidList", &Self::selectedTidList_),
                      platform::jsonField("dateRange", &Self::dateRange),
                      platform::jsonField("arrPaymentBanners", &Self::arrPaymentBanners_),
                      platform::jsonField("allTIDs", &Self::allTIDs));

  // The list presenter of the latest transactions; made with the screen.
  const std::shared_ptr<DashboardTransactionsListCollectionViewManager>& cvManager() const { return cvManager_; }
  // The list's empty state; made on first use.
  const std::shared_ptr<EmptyStatesView>& emptyStateView();

  KASSIO_OUTLET(platform::Label, terminalTitleLabe);
  KASSIO_OUTLET(platform::Label, nameLabel);
  KASSIO_OUTLET(platform::Label, tidsListLabel);
  KASSIO_OUTLET(platform::ScrollView, mainScrollView);
  KASSIO_OUTLET(platform::StackView, viewTop);
  KASSIO_OUTLET(platform::StackView, viewScanPay);
  KASSIO_OUTLET(platform::StackView, viewTodayTransactions);
  KASSIO_OUTLET(platform::Label, lblTotalStatic);
  KASSIO_OUTLET(platform::Label, lblBhartQRStatic);
  KASSIO_OUTLET(platform::Label, lblTapHereStatic);
  KASSIO_OUTLET(platform::Label, lblTransactionStatic);
  KASSIO_OUTLET(platform::Label, lblQuickViewStatic);
  KASSIO_OUTLET(platform::TextField, txtTotalAmount);
  KASSIO_OUTLET(platform::TextField, txtPaymentFor);
  KASSIO_OUTLET(platform::Label, totalSuccessAmountLabel);
  KASSIO_OUTLET(platform::Label, transactionLabel);
  KASSIO_OUTLET(platform::CollectionView, collectionView);
  KASSIO_OUTLET(platform::LayoutConstraint, collectionViewHeight);
  KASSIO_OUTLET(platform::Label, titleLabel);
  KASSIO_OUTLET(platform::Button, viewMoreButton);
  KASSIO_OUTLET(platform::StackView, mainStackView);
  KASSIO_OUTLET(HorizontalPageController, horizontalPag);
  KASSIO_OUTLET(platform::StackView, bannersView);
  KASSIO_OUTLET(platform::CollectionView, bannersCollectionView);

  // User actions.
  void onAmountClicked();
  void onScanQRClicked();
  void OnTransactionClicked();
  void viewMoreButtonTapped();
  void locationFilterDropDownButtonTapped();
  void bizViewFilterDidChangeSelectionAction();
  // A host that holds the screen may deliver the outlet tree as JSON text (the object).
  void locationFilterDidChangeSelectionAction(const platform::Notification& sender);
  // The carousel's timer and the end of a swipe.
  void scrollAutomatically();
  void scrollViewDidEndDecelerating();

  // The banner list's data source and delegate.
  int numberOfItems(platform::ListView& list, int section) override;
  std::shared_ptr<platform::View> cellForItem(platform::ListView& list, platform::IndexPath indexPath) override;
  void didSelectItem(platform::ListView& list, platform::IndexPath indexPath) override;
  void didEndDecelerating(platform::ListView& list) override;

 protected:
  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void update() override;

 private:
  // ---- Figures (PaymentDashboardVC.cpp) ----
  void applyOutletFilter();
  void collectFilterSelection();
  void loadTodaySales();
  void showTodaySales(const std::optional<SalesCounterDataResponse>& response);
  void loadMiniStatement(const std::vector<std::string>& tids);
  void showMiniStatement(const std::optional<MiniStatementResponse>& response, const std::vector<std::string>& tids);
  void openStatus(const std::optional<MiniStatementResponse>& response, const std::vector<TransactionCellDataAdapter>& rows,
                  const std::vector<std::string>& tids, int index);
  void servePendingDeepLink();
  void openStaticQR();
  void outletPicked(const platform::Uuid& outlet);

  // ---- Banner carousel (PaymentDashboardVCBanners.cpp) ----
  void loadBanners();
  void showBanners(const std::optional<BannersResponse>& response);
  void restartBannerTimer();
  void bannerTapped(const BannerDatum& banner);
  void bannerAskedToOpen(const std::string& address);
  void handOverDeepLink(int value);

  std::shared_ptr<DashboardTransactionsListCollectionViewManager> cvManager_ =
      std::make_shared<DashboardTransactionsListCollectionViewManager>();
  std::shared_ptr<EmptyStatesView> emptyStateView_;
  std::shared_ptr<platform::Timer> timer_;
  bool showsScanPay_ = false;
  bool showsTransactions_ = false;
  std::int64_t salesCount_ = 0;
  double salesAmount_ = 0;
  std::vector<platform::Subscription> observers_;

  KASSIO_OUTLET(platform::Button, locationFilterButton);
  KASSIO_OUTLET(platform::StackView, transactionsBlock);  // tagged 2: hidden with no transaction
  KASSIO_OUTLET(platform::StackView, bottomContainer);
};

}  // namespace kassio
