// PaymentDashboardVC: layout, the outlet filter, today's sales, the latest transactions and
// the pending deep-link actions. The banner carousel is in PaymentDashboardVCBanners.cpp.
#include "kassio/dashboard/PaymentDashboardVC.h"

#include <algorithm>
#include <limits>

#include "kassio/banners/DeepLinkHelper.h"
#include "kassio/banners/PaymentsBannerCollectionViewCell.h"
#include "kassio/dashboard/DashboardTransactionStatus.h"
#include "kassio/dashboard/DateFunctions.h"
#include "kassio/dashboard/NumberExtensions.h"
#include "kassio/dashboard/OutletFilterSelection.h"
#include "kassio/dashboard/PaymentVC.h"
#include "kassio/dashboard/SalesAPI.h"
#include "kassio/entry/FiltoraManager.h"
#include "kassio/entry/KassioManager.h"
#include "kassio/entry/KassioState.h"
#include "kassio/entry/NotificationName.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/UserDefaults.h"
#include "kassio/platform/foundation/Weakly.h"
#include "kassio/platform/json/Json.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/Elements.h"
#include "kassio/platform/ui/NavigationController.h"
#include "kassio/platform/ui/StoreReview.h"
#include "kassio/status/PaymentModesStatusVC.h"
#include "kassio/terminals/ScanQRCodeVC.h"
#include "kassio/terminals/TerminalListRules.h"
#include "kassio/ui/ModuleColors.h"

namespace kassio {

using namespace platform;

namespace {

constexpr Color kCardBorder{0xE5, 0xE7, 0xEB, 1};
constexpr Color kCardFill{0xF7, 0xF8, 0xFA, 1};
constexpr Color kPurposeHint{0x11, 0x18, 0x27, 0.6};
constexpr int kListBlockTag = 2;
// Shared by the sales label's font and the fonts passed to toCurrencyString, so all three runs
// match the label.
constexpr double kAmountSize = 20;

// Deep-link actions the dashboard serves itself when it loads.
enum PendingDeepLink : std::int64_t { kStaticQR = 2, kTransactions = 3, kStoreReview = 48 };
// Read and cleared in viewWillAppear.
constexpr const char* kDidUpdatePaymentFilterKey = "didUpdatePaymentFilter";

// The list shows one, two, or up to three rows.
double listHeight(std::size_t transactions) {
  // Zero rows fall to the last case, so loadView's listHeight(0) is 200, the same as three or more
  // rows.
  if (transactions == 1) return 60;
  if (transactions == 2) return 120;
  return 200;
}

// Adds without wrapping: counters from the bank are summed as they come.
std::int64_t saturatingSum(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  // Overflow is only possible when a and b share a sign, so b's sign gives the direction: max + 1
  // stays max, min + (-1) stays min.
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// A rounded card of the dashboard, tapped as a whole.
StackStyle cardStyle(Color background) {
  return {.spacing = 6, .box = {.background = background, .cornerRadius = 8, .border = kCardBorder}};
}

}  // namespace

std::shared_ptr<PaymentDashboardVC> PaymentDashboardVC::make(Inputs inputs) {
  return makeScreen<Self>(std::move(inputs));
}

const std::shared_ptr<EmptyStatesView>& PaymentDashboardVC::emptyStateView() {
  // Built on first use; viewDidLoad places it, and update touches it only once it exists.
  if (!emptyStateView_) emptyStateView_ = EmptyStatesView::make();
  return emptyStateView_;
}

// ---- Layout ----

// The outlet and its terminals at the top; below, in one scrolling column: the amount card,
// Scan & Pay, today's sales, the latest transactions (or their empty state), and the banners.
void PaymentDashboardVC::loadView() {
  // Sized for a 390 by 844 point screen; the header and the scroll area below split that height.
  setView(makeView({.box = {.size = {390, 844}, .background = Color::white()}}));
  auto header = makeStack({.spacing = 4, .box = {.origin = {16, 12}, .size = {358, 0}}});
  view()->addSubview(header);
  auto outletRowView = makeStack({.axis = LayoutAxis::horizontal, .spacing = 6});
  header->addArrangedSubview(outletRowView);
  auto& outletRow = *outletRowView;
  add(terminalTitleLabe, outletRow, makeLabel({.font = Font{"Inter-SemiBold", 16}, .color = palette::text}));
  onTap(add(locationFilterButton, outletRow,
            makeButton({.image = Image::named("calendarDropDownIcon"), .box = {.size = {24, 24}}})),
        KASSIO_ACTION(locationFilterDropDownButtonTapped));
  add(nameLabel, *header, makeLabel({.font = Font{"Inter-Regular", 12}, .color = palette::caption}));
  add(tidsListLabel, *header, makeLabel({.font = Font{"Inter-Regular", 13}}));

  auto& scroll = add(mainScrollView);
  // Starts under the header at 84 and fills the remaining 760 points of the 844.
  applyBox(scroll, {.origin = {0, 84}, .size = {390, 760}});
  auto contentView = makeStack({.spacing = 16, .box = {.origin = {16, 0}, .size = {358, 0}}});
  scroll.addSubview(contentView);
  auto& content = *contentView;
  auto& column = add(mainStackView, content, makeStack({.spacing = 16}));

  auto& amountCard = add(viewTop, column, makeStack(cardStyle(palette::brand)));
  add(lblTotalStatic, amountCard, makeLabel({.font = Font{"Lato-Regular", 14}, .color = Color::white()}));
  add(txtTotalAmount, amountCard, makeTextField({.placeholder = "$ 0", .font = Font{"Lato-Bold", 28},
                                                  .color = Color::white(), .box = {.size = {0, 40}}}));
  add(txtPaymentFor, amountCard, makeTextField({.font = Font{"Lato-Regular", 14}, .color = palette::text,
                                                 .box = {.size = {0, 36}, .background = Color::white(),
                                                         .cornerRadius = 6}}));
  // The two fields only show what the payment screen asks for: a tap on the card opens it.
  txtTotalAmount->userInteractionEnabled = txtPaymentFor->userInteractionEnabled = false;
  // The whole amount card is the tap target, since its fields take no touches.
  onTap(amountCard, KASSIO_ACTION(onAmountClicked));

  auto& scanPay = add(viewScanPay, column, makeStack(cardStyle(kCardFill)));
  auto scanRowView = makeStack({.axis = LayoutAxis::horizontal, .spacing = 12});
  scanPay.addArrangedSubview(scanRowView);
  auto& scanRow = *scanRowView;
  scanRow.addArrangedSubview(makeImageView({.image = Image::named("bhart"), .box = {.size = {40, 40}}}));
  auto scanTexts = makeStack({.spacing = 2});
  scanRow.addArrangedSubview(scanTexts);
  add(lblBhartQRStatic, *scanTexts, makeLabel({.font = Font{"Inter-SemiBold", 16}, .color = palette::text}));
  add(lblTapHereStatic, *scanTexts, makeLabel({.font = Font{"Inter-Regular", 13}, .color = palette::caption}));
  onTap(scanPay, KASSIO_ACTION(onScanQRClicked));

  auto& today = add(viewTodayTransactions, column, makeStack(cardStyle(kCardFill)));
  add(lblTransactionStatic, today, makeLabel({.font = Font{"Inter-Medium", 14}, .color = palette::caption}));
  add(totalSuccessAmountLabel, today, makeLabel({.font = Font{"Lato-Bold", kAmountSize}, .color = palette::text}));
  add(transactionLabel, today, makeLabel({.font = Font{"Inter-Regular", 13}, .color = palette::caption}));
  onTap(today, KASSIO_ACTION(OnTransactionClicked));

  // Tagged and borderless; viewDidLoad rounds it and update shows or hides it as a whole.
  auto& block = add(transactionsBlock, column, makeStack({.spacing = 8, .box = {.borderWidth = 0}}));
  block.tag = kListBlockTag;
  auto blockTitleView = makeStack({.axis = LayoutAxis::horizontal, .spacing = 8});
  block.addArrangedSubview(blockTitleView);
  auto& blockTitle = *blockTitleView;
  add(titleLabel, blockTitle, makeLabel({.font = Font{"Inter-SemiBold", 16}, .color = palette::text}));
  onTap(add(viewMoreButton, blockTitle,
            makeButton({.font = Font{"Inter-Medium", 14}, .titleColor = palette::brand, .box = {.size = {112, 32}}})),
        KASSIO_ACTION(viewMoreButtonTapped));
  add(lblQuickViewStatic, block, makeLabel({.font = Font{"Inter-Regular", 12}, .color = palette::caption,
                                            .lines = 0}));
  add(collectionView, block);
  // The height constraint starts at 200 and update resizes it from the statement's transaction
  // count.
  add(collectionViewHeight, listHeight(0));

  auto& foot = add(bottomContainer, content, makeStack());
  auto& carousel = add(bannersView, foot, makeStack({.spacing = 8}));
  auto& pages = add(bannersCollectionView, carousel);
  // The width of a page: the column within the rounded foot's inset.
  applyBox(pages, {.size = {334, PaymentsBannerCollectionViewCell::pageHeight}});
  pages.scrollDirection = ListView::ScrollDirection::horizontal;
  pages.isPagingEnabled = true;
  applyBox(add(horizontalPag, carousel), {.size = {40, 4}});
  registerAction(KASSIO_ACTION(scrollAutomatically));
  registerAction(KASSIO_ACTION(scrollViewDidEndDecelerating));
}

// applyOutletFilter and collectFilterSelection run before saleApi exists, so their loadTodaySales
// calls return early; sales are first fetched when viewWillAppear sets the TID list.
void PaymentDashboardVC::viewDidLoad() {
  txtTotalAmount->delegate = txtPaymentFor->delegate = std::static_pointer_cast<Self>(shared_from_this());
  viewTop->borderWidth = 1;
  viewScanPay->cornerRadius = viewTodayTransactions->cornerRadius = 8;
  applyOutletFilter();
  collectFilterSelection();
  saleApi = std::make_shared<SalesAPI>();
  const auto self = std::static_pointer_cast<Self>(shared_from_this());
  bannersCollectionView->dataSource = self;
  bannersCollectionView->delegate = self;
  servePendingDeepLink();
  // Attached before presentVC is set; the list gets its rows later through showMiniStatement.
  cvManager_->attach(*collectionView);
  cvManager_->presentVC = weakly(this, [](Self& screen, std::shared_ptr<Screen> next) {
    next->modalPresentationStyle = ModalPresentationStyle::overFullScreen;
    screen.present(std::move(next), true);
  });
  loadBanners();
  // The transactions block, the list, the root view and the banner foot all get a radius of 10.
  for (View* rounded : {static_cast<View*>(&*transactionsBlock), static_cast<View*>(&*collectionView), view().get(),
                        static_cast<View*>(&*bottomContainer)})
    rounded->cornerRadius = 10;
  auto& empty = *emptyStateView();
  // The title is left empty; only the subtitle and the image explain the empty list.
  empty.setTitleText("");
  empty.setSubTitleText(localize("A quick view of latest 3 transactions will be shown here"));
  empty.setEmptyStateImageName("imgPaymentModeTransaction");
  empty.empatyStateImageView->frame.size = {326, 163};  // half as tall as wide
  // Appended after the transactions block in the column, so it sits where the list would be when
  // update hides the block.
  mainStackView->addArrangedSubview(emptyStateView_);
}

void PaymentDashboardVC::viewWillAppear(bool) {
  auto& defaults = *Platform::current().userDefaults;
  // The flag is cleared before the outlet selection is applied, so each change is acted on once.
  if (defaults.boolValue(kDidUpdatePaymentFilterKey)) {
    defaults.set(kDidUpdatePaymentFilterKey, false);
    KassioManager::applyOutletSelection(KassioManager::getSelectedUUID());
  }
  defaults.set("classBeforeReloadTabbar", std::string("payment"));
  observers_.clear();  // a screen shown again hears each notification once
  for (const char* name : {NotificationName::bizViewFilterDidChangeSelection, NotificationName::getFilterDataStringResponse})
    observers_.push_back(observe(name, weakly(this, [](Self& screen, const Notification&) {
                                   screen.bizViewFilterDidChangeSelectionAction();
                                 })));
  std::vector<std::string> tids;
  for (const auto& entry : KassioState::shared().allTids) tids.push_back(entry.tid);
  // Starts from every TID in the state; applyOutletFilter below narrows it to the selected
  // outlet's TIDs when a company is selected.
  setSelectedTidList(std::move(tids));
  loadMiniStatement(KassioState::shared().selectedTidNumbers());
  applyOutletFilter();
  auto& state = KassioState::shared();
  if (state.scrollDashboardToBottom) {
    state.scrollDashboardToBottom = false;
    auto& scroll = *mainScrollView;
    // Shows the bottom of the content; the max with 0 keeps short content at the top. Example:
    // content 1200 tall in a 760 frame gives offset 440.
    scroll.contentOffset.y = std::max(0.0, scroll.contentSize.height - scroll.frame.size.height);
  }
  loadBanners();
  loadMiniStatement(KassioState::shared().selectedTidNumbers());
}

void PaymentDashboardVC::viewWillDisappear(bool) { observers_.clear(); }

void PaymentDashboardVC::viewDidDisappear(bool) {
  // The timer exists only after the carousel started it, hence the check.
  if (timer_) timer_->invalidate();
}

void PaymentDashboardVC::update() {
  const auto& fonts = KassioState::shared().appFont;
  lblTotalStatic->setText(localize("Enter amount"));
  lblBhartQRStatic->setText(localize("Scan & Pay"));
  lblTapHereStatic->setText(localize("Tap here and accept QR payments"));
  lblTransactionStatic->setText(localize("Transactions for today"));
  titleLabel->setText(localize("Transactions for today"));
  lblQuickViewStatic->setText(localize("A quick view of latest 3 transactions will be shown here"));
  txtPaymentFor->placeholder = localize("What is this payment for?");
  txtPaymentFor->placeholderColor = kPurposeHint;
  txtTotalAmount->placeholderColor = Color::white();
  viewMoreButton->setTitle(localize("View more"));
  // Without app fonts the labels keep the fonts given in loadView.
  if (fonts) {
    terminalTitleLabe->font = fonts->interSemiBold(16);
    tidsListLabel->font = fonts->interRegular(13);
    lblBhartQRStatic->font = fonts->interSemiBold(16);
    lblTapHereStatic->font = lblQuickViewStatic->font = fonts->interRegular(12);
    titleLabel->font = lblTransactionStatic->font = fonts->interSemiBold(14);
  }

  tidsListLabel->setAttributedText(OutletFilterSelection::tidSummary(selectedTidList_));
  viewScanPay->hidden = !showsScanPay_;
  // salesCount_ is the saturating sum of the bank's counters.
  transactionLabel->setText(std::to_string(salesCount_) + " " + localize("Successful transaction for today"));
  CurrencyFonts amountFonts;
  // Without app fonts the three runs carry no font and take the label's Lato-Bold 20.
  if (fonts) amountFonts = {fonts->bold(kAmountSize), fonts->bold(kAmountSize), fonts->bold(kAmountSize)};
  // Two decimals: an amount of 12.5 shows as "$ 12.50", no sales as "$ 0.00".
  totalSuccessAmountLabel->setAttributedText(toCurrencyString(salesAmount_, "$", amountFonts, 2));

  const auto& rows = cvManager_->data();
  // Counts every transaction of the statement, before the list drops the bank EMI ones.
  const std::size_t count = rows && rows->transactionParams ? rows->transactionParams->size() : 0;
  transactionsBlock->hidden = !showsTransactions_;
  // Exactly one of the block and the empty state is visible when both exist.
  if (emptyStateView_) emptyStateView_->hidden = showsTransactions_;
  collectionViewHeight->constant = listHeight(count);
  // The frame is set together with the constraint so the new height shows before the next layout
  // pass.
  collectionView->frame.size.height = collectionViewHeight->constant;
}

// ---- The outlet filter ----

void PaymentDashboardVC::applyOutletFilter() {
  const auto outlet = OutletFilterSelection::selectedOutlet(KassioState::shared().filterData());
  // With no selected company nothing changes: the name, title and TID list stay as they were.
  if (!outlet) return;
  KassioState::shared().dbaName = outlet->companyName;
  if (outlet->outletTitle) terminalTitleLabe->setText(*outlet->outletTitle);
  // This also refetches today's sales, before the statement is fetched for the same TIDs.
  setSelectedTidList(outlet->outletTids);
  loadMiniStatement(outlet->outletTids);
}

void PaymentDashboardVC::collectFilterSelection() {
  auto& state = KassioState::shared();
  // The state's old terminals are moved in to be overwritten and the result moved back, so the
  // state has no terminals between these two lines.
  auto picked = OutletFilterSelection::collect(state.filterData(), std::move(state.selectedTerminals));
  state.selectedTerminals = std::move(picked.terminals);
  // Overwrites the company name applyOutletFilter set only when a MID is ticked.
  if (picked.dbaName) state.dbaName = *picked.dbaName;
  setSelectedTidList(std::move(picked.tidNumbers));
}

void PaymentDashboardVC::setSelectedTidList(std::vector<std::string> tids) {
  selectedTidList_ = std::move(tids);
  // Scan & Pay shows only when some listed TID takes static-QR payments.
  showsScanPay_ = !firstWithStaticQR(KassioState::shared().terminalListResponse(), selectedTidList_).empty();
  // update dereferences the outlets, so it waits until the view is loaded.
  if (isViewLoaded()) update();
  loadTodaySales();
}

void PaymentDashboardVC::bizViewFilterDidChangeSelectionAction() { applyOutletFilter(); }

void PaymentDashboardVC::locationFilterDidChangeSelectionAction(const Notification& sender) {
  // The pointer form of any_cast gives null when the object is not a string, and the notification
  // is then ignored.
  const auto* text = std::any_cast<std::string>(&sender.object);
  if (!text) return;
  auto tree = decodeJson<MainFilterData>(std::string_view(*text));
  if (!tree) return;  // not an outlet tree: nothing to show
  KassioManager::setFilterData(std::move(*tree));
  applyOutletFilter();
  collectFilterSelection();
  loadBanners();
}

void PaymentDashboardVC::locationFilterDropDownButtonTapped() {
  // An empty tree is passed when the state has none, so the picker always opens.
  auto picker = FiltoraManager::showPaymentDashBoard(KassioState::shared().filterData().value_or(MainFilterData{}),
                                                     KassioManager::getSelectedUUID(), false,
                                                     weakly(this, &Self::outletPicked));
  show(picker);
}

void PaymentDashboardVC::outletPicked(const Uuid& outlet) {
  // The choice is stored and applied before the screen re-reads the filter tree from the state.
  KassioManager::setSelectedUUID(outlet);
  KassioManager::applyOutletSelection(outlet);
  applyOutletFilter();
  collectFilterSelection();
  KassioManager::checkHeighestRole();
  loadBanners();
}

// ---- Today's sales ----

void PaymentDashboardVC::loadTodaySales() {
  // Returns before viewDidLoad creates saleApi, or when no network manager is set.
  if (!saleApi || !KassioManager::networkManager()) return;
  // The answer is shown even if the merchant has left the screen meanwhile.
  saleApi->fetchSales(selectedTidList_, [screen = std::static_pointer_cast<Self>(shared_from_this())](
                                            std::optional<SalesCounterDataResponse> response) {
    screen->showTodaySales(response);
  });
}

void PaymentDashboardVC::showTodaySales(const std::optional<SalesCounterDataResponse>& response) {
  // Reset first, so a failed or empty answer shows 0 transactions and "$ 0.00".
  salesCount_ = 0;
  salesAmount_ = 0;
  if (response && response->saleCounterList)
    for (const auto& counter : *response->saleCounterList) {
      salesCount_ = saturatingSum(salesCount_, counter.saleCount);
      // Example: counters of 3 and 4 sales for 10.5 and 2 give "7 Successful…" and "$ 12.50".
      salesAmount_ += counter.saleAmount;
    }
  update();
}

// ---- The latest transactions ----

// Without a date range from the host, the statement is today's, as the list's title says.
void PaymentDashboardVC::loadMiniStatement(const std::vector<std::string>& tids) {
  const auto& range = KassioState::shared().dateRange;
  if (range) {
    dateRange = *range;
  } else {
    // Start and end are both today's date as a yyyy-MM-dd string.
    const std::string today = stringWithFormat(currentDate(), "yyyy-MM-dd");
    dateRange = {today, today};
  }
  // dateRange is kept even when no fetch can be made.
  if (!inputs.miniApi || !KassioManager::networkManager()) return;
  inputs.miniApi->fetchMiniStatement(tids, dateRange.startDate, dateRange.endDate,
                                     weakly(this, [tids](Self& screen, std::optional<MiniStatementResponse> response) {
                                       screen.showMiniStatement(response, tids);
                                     }));
}

void PaymentDashboardVC::showMiniStatement(const std::optional<MiniStatementResponse>& response,
                                           const std::vector<std::string>& tids) {
  // True only for a non-empty transaction list; an absent answer or list shows the empty state.
  showsTransactions_ = response && response->transactionParams && !response->transactionParams->empty();
  cvManager_->setData(response);
  update();
  // The rows are built from the same response the list shows, so a tapped index points into the
  // rows without the bank EMI transactions.
  cvManager_->didSelectAtIndexRow =
      weakly(this, [response, rows = DashboardTransactionsListCollectionViewManager::rowsOf(response), tids](
                       Self& screen, int index) { screen.openStatus(response, rows, tids, index); });
}

void PaymentDashboardVC::openStatus(const std::optional<MiniStatementResponse>& response,
                                    const std::vector<TransactionCellDataAdapter>& rows,
                                    const std::vector<std::string>& tids, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size() || !response || !response->transactionParams) return;
  const auto& transactions = *response->transactionParams;
  const auto found = std::find_if(transactions.begin(), transactions.end(), [&](const TransactionParam& transaction) {
    // Matched by uuid because row and transaction positions differ once EMI rows drop out:
    // transactions [EMI, A] give rows [A], and tapping 0 finds A at position 1.
    return transaction.uuid.uuidString() == rows[static_cast<std::size_t>(index)].uuid;
  });
  if (found == transactions.end()) return;
  const auto& state = KassioState::shared();
  // Without a network manager no receipt can be resent, and nothing opens.
  if (!state.networkManager) return;
  auto receipt = PaymentModesStatusVC::make(
      {.data = std::make_shared<PaymentModeStatusDataModel>(DashboardTransactionStatus::fieldsOf(*found)),
       .transactionData = *found,
       .paymentApp = found->paymentApp,
       .api = state.authMPosAPI,
       .resendApi = std::make_shared<ResendReceiptAPI>(ResendReceiptAPI{state.networkManager}),
       .selectedTID = tids.empty() ? std::string() : tids.front()});
  receipt->modalPresentationStyle = ModalPresentationStyle::overFullScreen;
  show(receipt);
}

// ---- Amount, static QR and the host's screens ----

void PaymentDashboardVC::onAmountClicked() {
  auto payment = PaymentVC::make({.allTids = inputs.allTids});
  // Without a navigation controller the payment screen is built but never shown.
  if (auto* stack = navigationController()) stack->pushViewController(payment, true);
}

void PaymentDashboardVC::onScanQRClicked() { openStaticQR(); }

void PaymentDashboardVC::OnTransactionClicked() {}

void PaymentDashboardVC::viewMoreButtonTapped() {
  if (inputs.transactionNavCompletion) inputs.transactionNavCompletion();
}

// The first terminal of the list that takes static-QR payments and that the merchant picked.
void PaymentDashboardVC::openStaticQR() {
  const auto& state = KassioState::shared();
  const auto tid = firstWithStaticQR(state.terminalListResponse(), state.selectedTidNumbers());
  // Nothing opens when no picked terminal takes static-QR payments.
  if (tid.empty()) return;
  if (auto* stack = navigationController()) stack->pushViewController(ScanQRCodeVC::instantiate(tid), true);
}

void PaymentDashboardVC::servePendingDeepLink() {
  auto& defaults = *Platform::current().userDefaults;
  switch (defaults.integer(DeepLinkHelper::deepLinkValueKey)) {
    case kStoreReview:
      // Deferred to the run loop so the review prompt comes after the screen has loaded.
      Platform::current().runLoop->async([] {
        if (auto review = Platform::current().storeReview) review->requestReview();
      });
      break;
    case kTransactions:
      if (inputs.transactionNavCompletion) inputs.transactionNavCompletion();
      break;
    case kStaticQR:
      openStaticQR();
      break;
    default:
      // Any other value returns before the reset, so it stays stored.
      return;
  }
  // Reset to 0 so each served link runs only once.
  defaults.set(DeepLinkHelper::deepLinkValueKey, std::int64_t{0});
}

}  // namespace kassio
