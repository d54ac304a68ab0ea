/*
 * Tests the payment dashboard screen on the virtual test host. The Dashboard fixture answers the
 * mini statement and sales requests with texts each test sets, shows the screen inside a
 * navigation controller, and asks for the figures again by posting the outlet filter's change
 * notification. The tests check the transaction rows and the list height, taps that open a
 * receipt, the day's sales totals, and the Scan & Pay tile against the selected terminals. They
 * also cover pending deep-link actions and the helpers that summarise the outlet filter and turn a
 * transaction into receipt texts. Process-wide state in KassioState and KassioManager is set
 * before the screen loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/VirtualHost.h"
#include "kassio/dashboard/DashboardTransactionStatus.h"
#include "kassio/dashboard/MiniStatementAPI.h"
#include "kassio/dashboard/OutletFilterSelection.h"
#include "kassio/dashboard/PaymentDashboardVC.h"
#include "kassio/entry/KassioManager.h"
#include "kassio/entry/KassioState.h"
#include "kassio/platform/json/Json.h"
#include "kassio/platform/ui/NavigationController.h"
#include "kassio/status/PaymentModesStatusVC.h"

namespace kassio {
namespace {

// Acme's outlet Main, picked whole, with its one terminal T1.
constexpr const char* kOneOutlet = R"({"cids":[{"cidName":"Acme",
      "isSelected":true,"brandList":[{"brandName":"Acme","isSelected":true,"cities":[{"cityName":"Pune","isSelected":true,
      "outlates":[{"outlatesName":"Main","uuid":"11111111-2222-4333-8444-555555555555","address":"1 Road","isSelected":true,
      "mids":[{"midName":"M1","isSelected":true,"tids":[{"tidNumber":"T1","isSelected":true}]}]}]}]}]}]})";

// Turns a JSON text into the byte body of a bank reply.
std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The dashboard on the test host, with every statement and sales request answered from what
// the test set, and every other request left unanswered.
class Dashboard : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler reads statement and sales through this when a request arrives, so changing those
    // strings before reload changes the next answer. Requests of any other kind get no reply and
    // stay pending.
    device.backend()->unscripted = [this](bool, const AuthCustome& request, NetlaneManager::ReplyHandler reply) {
      if (request.kind == AuthCustomeCase::miniStateMent) reply({bytes(statement), std::nullopt, std::nullopt});
      if (request.kind == AuthCustomeCase::paymentSalesCardVelbank) reply({bytes(sales), std::nullopt, std::nullopt});
    };
    // KassioState is shared by the whole process, so the one terminal T1 is set afresh before each
    // test.
    KassioState::shared().allTids = {{"T1", "Active", "Active"}};
    KassioManager::setFilterData(platform::decodeJson<MainFilterData>(std::string_view(kOneOutlet)));
  }
  // The host tells the dashboard its outlet filter changed: the figures are asked for again.
  void reload() {
    // The notification only queues work; runDue runs it so that the new requests are answered
    // before the test checks the screen.
    device.notifications()->post("BizViewFilterDidChangeSelection");
    device.loop()->runDue();
  }

  void show() {
    // The screen sits in a navigation controller so that row taps have a stack to push the receipt
    // onto. runDue lets it load and finish its first requests.
    device.window()->setRootScreen(std::make_shared<platform::NavigationController>(screen));
    device.loop()->runDue();
  }
  // A tap that opened nothing leaves the dashboard's own class name on top.
  std::string top() const { return screen->navigationController()->topViewController()->className(); }

  host::VirtualHost device;
  // The default answers are an empty statement and a successful sales reply with no counters.
  std::string statement = R"({"transactionParams":[]})";
  std::string sales = R"({"status":"Success","message":"","errorCode":"","saleCounterList":[]})";
  std::shared_ptr<PaymentDashboardVC> screen =
      PaymentDashboardVC::make({.miniApi = std::make_shared<MiniStatementAPI>()});
};

// Builds one statement entry with a fixed amount and status. The payment type is passed as the
// code the tests use, with "10" for the bank EMI entries below.
std::string transaction(const char* txnid, const char* paymentType) {
  return std::string(R"({"txnid":")") + txnid + R"(","amount":"10.00","status":"3","paymentType":")" + paymentType +
         R"("})";
}

// A bank EMI transaction is left out of the rows, yet counts for the list's height and the empty
// state; a row's tap opens the transaction that row shows.
TEST_F(Dashboard, BankEmiCountsForTheHeightButIsNoRow) {
  // For 1, 2 and 3 transactions the heights are 60, 120 and 200, counted with the EMI entry
  // included even though no row shows it. An empty statement gives 200 with the list hidden.
  struct Case {
    std::vector<std::string> transactions;
    std::size_t rows;
    double height;
    bool listShown;
  };
  const std::vector<Case> cases{
      {{}, 0, 200, false},
      {{transaction("E1", "10")}, 0, 60, true},
      {{transaction("C1", "6"), transaction("E1", "10")}, 1, 120, true},
      {{transaction("C1", "6"), transaction("E1", "10"), transaction("U1", "2")}, 2, 200, true},
  };
  // The screen is shown once; each case then reloads it with a new statement.
  show();
  for (const auto& c : cases) {
    std::string list;
    // The entries are joined with commas into the transactionParams array.
    for (const auto& t : c.transactions) list += (list.empty() ? "" : ",") + t;
    statement = R"({"transactionParams":[)" + list + "]}";
    reload();
    SCOPED_TRACE(statement);
    EXPECT_EQ(screen->collectionView->rows().size(), c.rows);
    EXPECT_EQ(screen->collectionViewHeight->constant, c.height);
    // The empty state is hidden exactly when the list is shown.
    EXPECT_EQ(screen->emptyStateView()->hidden, c.listShown);
  }
  // After the last case the rows are C1 and U1. Row 1 must open U1, not the skipped E1 that sits
  // before it in the statement.
  ASSERT_TRUE(screen->collectionView->selectRow(1));
  device.loop()->runDue();
  auto receipt = std::dynamic_pointer_cast<PaymentModesStatusVC>(screen->navigationController()->topViewController());
  ASSERT_TRUE(receipt);
  EXPECT_EQ(receipt->inputs.transactionData->txnid, "U1");
  // T1 is the only terminal in the filter set by SetUp.
  EXPECT_EQ(receipt->inputs.selectedTID, "T1");
}

TEST_F(Dashboard, RowTapsNeedTheNetlane) {
  statement = R"({"transactionParams":[{"txnid":"C1","amount":"10.00","paymentType":"6"}]})";
  show();
  ASSERT_EQ(screen->collectionView->rows().size(), 1u);
  // Without the shared network manager, a row tap pushes nothing and the dashboard stays on top.
  KassioState::shared().networkManager.reset();
  screen->collectionView->selectRow(0);
  device.loop()->runDue();
  EXPECT_EQ(top(), "PaymentDashboardVC");
}

// The sale amounts add up to 1500.5 + 99.5 = 1600, shown as "$ 1,600.00"; the plAmount and
// totalAmount fields are left out. The counts add 2 to the largest int64, which cannot be held.
TEST_F(Dashboard, TodaysSalesAddUpEveryTerminal) {
  sales = R"({"status":"Success","message":"","errorCode":"","saleCounterList":[
    {"saleAmount":1500.5,"saleCount":2,"plAmount":99,"plCount":9,"totalAmount":1,"totalCount":1},
    {"saleAmount":99.5,"saleCount":9223372036854775807,"plAmount":0,"plCount":0,"totalAmount":0,"totalCount":0}]})";
  show();
  EXPECT_EQ(screen->totalSuccessAmountLabel->text(), "$ 1,600.00");
  EXPECT_EQ(screen->transactionLabel->text(), "9223372036854775807 Successful transaction for today")
      << "the count stops at the largest it can hold";
  // A sales reply whose counter list is not an array resets both the count and the amount to zero.
  sales = R"({"saleCounterList":"not a list"})";
  reload();
  EXPECT_EQ(screen->transactionLabel->text(), "0 Successful transaction for today");
  EXPECT_EQ(screen->totalSuccessAmountLabel->text(), "$ 0.00");
}

// Scan & Pay shows while a selected terminal may take static QR payments: one whose QR settings
// are absent may, one whose static QR status is 0 may not.
TEST_F(Dashboard, ScanAndPayFollowsTheSelectedTerminals) {
  // T3's static QR status is 1, so it may take payments, which makes T1 with T3 show the tile. T9
  // is not in the list, and an empty selection has no terminal, so neither shows it.
  KassioManager::decodeTerminalList(R"({"status":"","respMessage":"","statusCode":"","terminalInfo":[{"T1":{"payments":{"qr":{"staticQRStatus":0}}},
                                                      "T2":{},"T3":{"payments":{"qr":{"staticQRStatus":1}}}}]})");
  show();
  const std::vector<std::pair<std::vector<std::string>, bool>> cases{
      {{"T1"}, false}, {{"T2"}, true}, {{"T1", "T3"}, true}, {{}, false}, {{"T9"}, false}};
  for (const auto& [tids, shown] : cases) {
    screen->setSelectedTidList(tids);
    EXPECT_EQ(screen->viewScanPay->hidden, !shown) << ::testing::PrintToString(tids);
  }
  // With the terminal list cleared, even T2, which showed the tile before, hides it.
  KassioManager::decodeTerminalList(std::nullopt);
  screen->setSelectedTidList({"T2"});
  EXPECT_TRUE(screen->viewScanPay->hidden) << "no terminal list";
}

// Actions left pending for the dashboard are served as it loads, then cleared; others stay.
TEST(DashboardPendingDeepLink, ServedOnceAsTheDashboardLoads) {
  // The table expects these effects. A value of 48 asks once for a store review. A value of 3
  // calls the transaction navigation completion. A value of 2 pushes ScanQRCodeVC only when a
  // terminal takes static QR, yet is cleared either way. A value of 5 is left in the defaults, and
  // 0 does nothing.
  struct Case {
    std::int64_t value;
    bool staticQR;  // a selected terminal takes static QR payments
    int reviews, historyOpened;
    std::string top;
    std::int64_t after;
  };
  const std::vector<Case> cases{
      {48, true, 1, 0, "PaymentDashboardVC", 0}, {3, true, 0, 1, "PaymentDashboardVC", 0},
      {2, true, 0, 0, "ScanQRCodeVC", 0},        {2, false, 0, 0, "PaymentDashboardVC", 0},
      {5, true, 0, 0, "PaymentDashboardVC", 5},  {0, true, 0, 0, "PaymentDashboardVC", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Each case gets its own host, so review requests and defaults from one case do not carry into
    // the next.
    host::VirtualHost device;
    // T1 with no QR settings counts as taking static QR, as T2 does in the Scan & Pay test.
    KassioManager::decodeTerminalList(c.staticQR ? std::optional<std::string>(R"({"status":"","respMessage":"","statusCode":"","terminalInfo":[{"T1":{}}]})")
                                                 : std::nullopt);
    KassioManager::setFilterData(platform::decodeJson<MainFilterData>(std::string_view(kOneOutlet)));
    // The value is stored before the screen is made and shown, so the screen finds it while
    // loading.
    device.defaults()->set("deepLinkValue", c.value);
    int historyOpened = 0;
    // The completion counts its calls, so the test can check that the history action ran once or
    // not at all.
    auto screen = PaymentDashboardVC::make({.transactionNavCompletion = [&] { ++historyOpened; }});
    device.window()->setRootScreen(std::make_shared<platform::NavigationController>(screen));
    device.loop()->runDue();
    EXPECT_EQ(device.storeReview()->requests(), c.reviews);
    EXPECT_EQ(historyOpened, c.historyOpened);
    EXPECT_EQ(screen->navigationController()->topViewController()->className(), c.top);
    EXPECT_EQ(device.defaults()->integer("deepLinkValue"), c.after);
  }
}

TEST(DashboardOutletFilter, TidSummaryAndCollection) {
  // The first two TIDs are listed, and the rest are counted as "+N more".
  EXPECT_EQ(OutletFilterSelection::tidSummary({"T1"}).string(), "Tids: T1");
  EXPECT_EQ(OutletFilterSelection::tidSummary({"T1", "T2", "T3"}).string(), "Tids: T1 | T2 | +1 more");
  EXPECT_EQ(OutletFilterSelection::tidSummary({"T1", "T2", "T3", "T4"}).string(), "Tids: T1 | T2 | +2 more");
  EXPECT_EQ(OutletFilterSelection::tidSummary({}).string(), "Tids: ");

  // The outlet Whole is selected with its MID selected and neither TID ticked. Untouched is
  // selected but its MID is not. Single is not selected, but its TID C1 is ticked.
  const auto tree = platform::decodeJson<MainFilterData>(std::string_view(R"({"cids":[{"cidName":"Acme",
    "isSelected":true,"brandList":[{"brandName":"Acme","isSelected":true,"cities":[{"cityName":"Pune","isSelected":true,"outlates":[
      {"outlatesName":"Whole","uuid":"11111111-2222-4333-8444-555555555551","isSelected":true,"address":"1 Road","mids":[
        {"midName":"M1","isSelected":true,"tids":[{"tidNumber":"A1","isSelected":false},{"tidNumber":"A2","isSelected":false}]}]},
      {"outlatesName":"Untouched","uuid":"11111111-2222-4333-8444-555555555552","isSelected":true,"address":"2 Road","mids":[
        {"midName":"M2","isSelected":false,"tids":[{"tidNumber":"B1","isSelected":false}]}]},
      {"outlatesName":"Single","uuid":"11111111-2222-4333-8444-555555555553","isSelected":false,"address":"3 Road","mids":[
        {"midName":"M3","isSelected":false,"tids":[{"tidNumber":"C1","isSelected":true},{"tidNumber":"C2","isSelected":false}]}]}
    ]}]}]}]})"));
  ASSERT_TRUE(tree);
  const auto picked = OutletFilterSelection::collect(tree);
  // Whole gives both its unticked TIDs; Untouched gives nothing, since its MID is unselected;
  // Single gives only its ticked C1.
  EXPECT_EQ(picked.tidNumbers, (std::vector<std::string>{"A1", "A2", "C1"}));
  ASSERT_EQ(picked.terminals.size(), 3u);
  // The third terminal, C1, carries the address of its outlet Single.
  EXPECT_EQ(picked.terminals[2].address, "3 Road");
  // Written over the list it replaces, whatever that list held: fewer, as many or more terminals,
  // with longer texts and longer TID lists than the new ones.
  const SelectedTerminal stale{.tid = {.tidNumber = "OLD-TERMINAL-NUMBER-0001", .isSelected = true},
                               .address = "a much longer address than any of the new ones",
                               .mid = {.midName = "OLD-MERCHANT-ID-000000001", .isSelected = true,
                                       .tids = std::vector<MainTID>(6, {.tidNumber = "OLD-TID-IN-MID-LIST-01"})}};
  for (const std::size_t staleCount : {0u, 1u, 3u, 5u}) {
    SCOPED_TRACE(staleCount);
    // The second argument is the list to write over. The result must match a fresh collect,
    // whatever the size and contents of that list.
    const auto rewritten = OutletFilterSelection::collect(tree, std::vector<SelectedTerminal>(staleCount, stale));
    EXPECT_EQ(rewritten.terminals, picked.terminals);
    EXPECT_EQ(rewritten.tidNumbers, picked.tidNumbers);
  }
  // With no filter tree the result is empty, even when a stale list is passed in.
  EXPECT_TRUE(OutletFilterSelection::collect(std::nullopt, {stale}).terminals.empty());
  // The header walks the selected outlets whole, whatever their terminals' flags say.
  const auto outlet = OutletFilterSelection::selectedOutlet(tree);
  ASSERT_TRUE(outlet);
  // The title is "Untouched ", the later of the two selected outlets with a trailing space. The
  // TIDs gather A1, A2 and B1 from both selected outlets and nothing from Single.
  EXPECT_EQ(outlet->outletTitle, "Untouched ");
  EXPECT_EQ(outlet->outletTids, (std::vector<std::string>{"A1", "A2", "B1"}));
}

TEST(DashboardTransactionStatusTest, ReceiptTextsFromATransaction) {
  auto transaction = platform::decodeJson<TransactionParam>(std::string_view(R"({"txnid":"Q1","amount":"12.50",
    "paymentType":"3","status":"4","requestTime":"11-12-2026 09:00:00","endTime":"","redemptionList":["R1","R2"],
    "customerMobile":"9876543210","issuerRefNo":"604512"})"));
  ASSERT_TRUE(transaction);
  // For this entry the fields read "Scan & Pay" and "Failed". The redemption data is the first of
  // the two entries, and utr is empty because the transaction has no such field.
  const auto fields = DashboardTransactionStatus::fieldsOf(*transaction);
  EXPECT_EQ(fields.paymentMode, "Scan & Pay");
  EXPECT_EQ(fields.status, "Failed");
  EXPECT_EQ(fields.date, "11-12-2026 09:00:00") << "an empty end time gives way to the request time";
  EXPECT_EQ(fields.redemptionData, "R1");
  EXPECT_EQ(fields.contactNo, "9876543210");
  EXPECT_EQ(fields.bankReferenceId, "604512");
  EXPECT_EQ(fields.utr, "");
  // A default transaction maps to default fields and does not fail.
  EXPECT_EQ(DashboardTransactionStatus::fieldsOf(TransactionParam{}), PaymentModeStatusDataModel::Fields{});

  // Most titles are the type's name, but UPI reads "UPI Collect" and LinkPay reads "SMS Pay".
  const std::vector<std::pair<PaymentType, std::string>> modes{
      {PaymentType::Cards, "Cards"}, {PaymentType::UPI, "UPI Collect"}, {PaymentType::LinkPay, "SMS Pay"},
      {PaymentType::Wallets, "Wallets"}, {PaymentType::CashPos, "CashPos"}, {PaymentType::BankEMI, "BankEMI"}};
  for (const auto& [type, title] : modes) EXPECT_EQ(DashboardTransactionStatus::paymentModeTitle(type), title);
  // SaleSuccess is shortened to "Success", while RefundedFailed keeps its name.
  EXPECT_EQ(DashboardTransactionStatus::statusTitle(TxnState::SaleSuccess), "Success");
  EXPECT_EQ(DashboardTransactionStatus::statusTitle(TxnState::RefundedFailed), "RefundedFailed");
}

}  // namespace
}  // namespace kassio
