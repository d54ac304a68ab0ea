/*
 * Drives the dashboard transaction list: DashboardTransactionsListCollectionViewManager takes a
 * MiniStatementResponse through setData, filters it into showData rows, and fills the attached
 * CollectionView with cells whose subviews the tests inspect. attach and setData may come in
 * either order, since rows handed over first appear on attach. Taps on a row reach the manager's
 * didSelectAtIndexRow handler. A second group checks EmptyStatesView, which colours a slice of its
 * title and loads a named image.
 */
#include <gtest/gtest.h>

#include "host/VirtualHost.h"
#include "kassio/dashboard/DashboardTransactionsListCollectionViewManager.h"
#include "kassio/dashboard/EmptyStatesView.h"
#include "kassio/platform/ui/ListView.h"

namespace kassio {
namespace {

using platform::AttributedString;
using platform::Color;
using platform::Font;
using platform::TextRun;
using Cell = DashboardTransactionListCollectionViewCell;

// Builds a transaction with just a type and a txnid, so rows can be told apart by txnid.
TransactionParam transaction(std::optional<PaymentType> type, std::string txnid) {
  TransactionParam t;
  t.paymentType = type;
  t.txnid = std::move(txnid);
  return t;
}

// Wraps the transactions in a response with status Success; every other field keeps its default.
MiniStatementResponse statement(std::vector<TransactionParam> transactions) {
  return {.status = "Success", .transactionParams = std::move(transactions)};
}

// A list 360 points wide driven by the presenter.
class TransactionList : public ::testing::Test {
 protected:
  host::VirtualHost device;
  // A fresh list and manager per test, so no rows carry over between tests.
  std::shared_ptr<platform::CollectionView> list = std::make_shared<platform::CollectionView>();
  std::shared_ptr<DashboardTransactionsListCollectionViewManager> manager =
      std::make_shared<DashboardTransactionsListCollectionViewManager>();

  // The 360-point width is what each row's frame is expected to match.
  TransactionList() { list->frame.size = {360, 400}; }

  // A dynamic_cast on a reference throws std::bad_cast, so a row of another cell type fails the
  // test instead of being read.
  Cell& cell(std::size_t row) { return dynamic_cast<Cell&>(*list->rows().at(row)); }
  // The one row a transaction gives.
  Cell& shown(TransactionParam t) {
    // Attaching on every call lets one test show several transactions in turn; each setData
    // replaces the row an earlier case left.
    manager->attach(*list);
    manager->setData(statement({std::move(t)}));
    return cell(0);
  }
  std::vector<std::string> txnIds() const {
    std::vector<std::string> ids;
    // A row without a txnid contributes an empty string, so positions in the list are kept.
    for (const auto& row : manager->showData()) ids.push_back(row.txnId.value_or(""));
    return ids;
  }
};

TEST_F(TransactionList, DropsBankEmiKeepsOrderAndReloads) {
  manager->attach(*list);
  const auto given = statement({transaction(PaymentType::UPI, "A"), transaction(PaymentType::BankEMI, "B"),
                                transaction(std::nullopt, "C"), transaction(PaymentType::Cards, "D")});
  manager->setData(given);
  // BankEMI is the only type dropped. The untyped row stays, order is kept, and data() still
  // returns the response as given, unfiltered.
  EXPECT_EQ(txnIds(), (std::vector<std::string>{"A", "C", "D"}));
  EXPECT_EQ(manager->data(), given);
  ASSERT_EQ(list->rows().size(), 3u);
  EXPECT_EQ(cell(2).cardNumberLabel->text(), "D");
  // Each row takes the list's full 360-point width at a fixed 80-point height.
  EXPECT_EQ(list->rows()[0]->frame.size, (platform::Size{360, 80}));

  // Each hand-over replaces the rows as a whole.
  manager->setData(statement({transaction(PaymentType::Cash, "E")}));
  EXPECT_EQ(txnIds(), (std::vector<std::string>{"E"}));
  EXPECT_EQ(list->rows().size(), 1u);
  // A response with no transactions empties both showData and the list. A null response after it
  // leaves no rows, and data() becomes empty as well.
  manager->setData(MiniStatementResponse{.status = "Success"});
  EXPECT_TRUE(manager->showData().empty());
  EXPECT_TRUE(list->rows().empty());
  manager->setData(std::nullopt);
  EXPECT_EQ(manager->data(), std::nullopt);
  EXPECT_TRUE(list->rows().empty());
}

// Rows set before attach are already in showData, and attaching puts them on the list.
TEST_F(TransactionList, RowsHandedOverBeforeAttachingShowOnAttach) {
  manager->setData(statement({transaction(PaymentType::UPI, "A")}));
  EXPECT_EQ(txnIds(), (std::vector<std::string>{"A"}));
  manager->attach(*list);
  EXPECT_EQ(list->rows().size(), 1u);
}

TEST_F(TransactionList, TapReportsTheRowIndex) {
  manager->attach(*list);
  manager->setData(statement({transaction(PaymentType::UPI, "A"), transaction(PaymentType::Cards, "B")}));
  // selectRow reports true even with no handler set, so its result says nothing about a handler
  // running.
  EXPECT_TRUE(list->selectRow(1));  // nothing installed yet: nothing happens
  std::vector<int> tapped;
  // The handler gets the tapped row's index in showData order, one call per tap, in tap order.
  manager->didSelectAtIndexRow = [&](int row) { tapped.push_back(row); };
  list->selectRow(1);
  list->selectRow(0);
  EXPECT_EQ(tapped, (std::vector<int>{1, 0}));
}

TEST_F(TransactionList, SettlementBadgeLookIsSetButTheBadgeStaysHidden) {
  // T+0 gives the badge the title Instant and T+1 gives One Day, each with its own background and
  // with the accent used for both border and title. isFlexi is true only for Instant. isShowFlexi
  // is true for both because the status is SaleSuccess, yet the badge view stays hidden in both.
  const struct {
    const char* settlement;
    const char* title;
    const char* background;
    const char* accent;
  } cases[] = {{"T+0", "Instant", "#F2FBF5", "#36BC61"}, {"T+1", "One Day", "#FFF0C1", "#FFAA00"}};
  for (const auto& c : cases) {
    TransactionParam t = transaction(PaymentType::UPI, "A");
    t.upiSettlementType = c.settlement;
    t.status = TxnState::SaleSuccess;
    Cell& row = shown(t);
    EXPECT_EQ(row.isFlexi(), std::string(c.title) == "Instant");
    EXPECT_TRUE(row.isShowFlexi());
    EXPECT_EQ(row.flexiStatus->title(), c.title);
    EXPECT_EQ(row.flexiStatus->backgroundColor, Color::fromHex(c.background));
    EXPECT_EQ(row.flexiStatus->borderColor, Color::fromHex(c.accent));
    EXPECT_EQ(row.flexiStatus->titleColor, Color::fromHex(c.accent));
    EXPECT_TRUE(row.flexiStatus->hidden);
  }
}

TEST_F(TransactionList, ChannelIconsPaidViaAndLinkIcon) {
  const struct {
    std::optional<PaymentType> type;
    std::optional<qrPaymentMode> qr;
    std::optional<std::string> network;
    std::optional<std::string> subType;
    // In these cases the paid-via label shows exactly when either channel icon shows. The link
    // icon shows only when subType is UPI_Link in that exact letter case, whatever the payment
    // type. A hidden first icon also holds no image.
    bool icon1Shown, icon2Shown, paidViaShown, linkShown;
  } cases[] = {
      {PaymentType::UPI, {}, {}, "UPI_Link", true, false, true, true},
      {PaymentType::Cards, {}, "visa", "upi_link", true, true, true, false},
      {PaymentType::LinkPay, qrPaymentMode::SMS_Pay, "rupay", {}, false, true, true, false},
      {PaymentType::BharatQR, qrPaymentMode::Cards, "visa", "UPI_Link", false, false, false, true},
      {PaymentType::Cash, {}, {}, {}, false, false, false, false},
      {std::nullopt, {}, {}, {}, false, false, false, false},  // counts as cash
  };
  int line = 0;
  for (const auto& c : cases) {
    // Declared before building the row, so any failure in this pass names its table row.
    SCOPED_TRACE("case " + std::to_string(line++));
    TransactionParam t = transaction(c.type, "A");
    t.qrPaymentMode = c.qr;
    t.cardNetwork = c.network;
    t.subType = c.subType;
    Cell& row = shown(t);
    EXPECT_EQ(!row.cardIconImageView1->hidden, c.icon1Shown);
    EXPECT_EQ(row.cardIconImageView1->image.has_value(), c.icon1Shown);
    EXPECT_EQ(!row.cardIconImageView2->hidden, c.icon2Shown);
    EXPECT_EQ(!row.paidViaLbl->hidden, c.paidViaShown);
    EXPECT_EQ(!row.ivLinkIcon->hidden, c.linkShown);
  }
}

TEST_F(TransactionList, RowShowsItsModel) {
  TransactionParam t = transaction(PaymentType::UPI, "TX1");
  t.customerMobile = "9876543210";
  t.endTime = "05-03-2024 14:07:00";
  t.status = TxnState::SaleFailed;
  // The adapter's output reaches the cell: the masked number, the 12-hour time, and the type and
  // status icons.
  const Cell& row = shown(t);
  EXPECT_EQ(row.cardNumberLabel->text(), "XXXXXX3210");
  EXPECT_EQ(row.dateLabel->text(), "02:07 PM");
  EXPECT_EQ(row.transactionIconImageView->image, platform::Image::named("imgUPI"));
  EXPECT_EQ(row.transactionStatusImageView->image, platform::Image::named("failedTrnstIcon"));
}

// The amount is laid out in four runs: a leading space in the system font, the currency sign, the
// whole part with thousands grouping and a trailing point, then two fraction digits. For example,
// 1234.5 gives 1,234. and 50. Text that does not parse, an absent amount, and 1e999, which
// overflows, all show 0.00.
TEST_F(TransactionList, AmountInTheMediumFontWhenTheThemeIsSet) {
  const double size = 16;  // the amount label's
  const Font system = Font::systemFont(size);
  const struct {
    std::optional<std::string> amount;
    bool theme;
    AttributedString text;
  } cases[] = {
      {"1234.5", false, {{TextRun(" ", system), TextRun("$ "), TextRun("1,234."), TextRun("50")}}},
      {"abc", false, {{TextRun(" ", system), TextRun("$ "), TextRun("0."), TextRun("00")}}},
      {std::nullopt, false, {{TextRun(" ", system), TextRun("$ "), TextRun("0."), TextRun("00")}}},
      {"1e999", false, {{TextRun(" ", system), TextRun("$ "), TextRun("0."), TextRun("00")}}},
      {"-7", true,
       {{TextRun(" ", platform::AppFont{}.interMedium(size)), TextRun("$ ", platform::AppFont{}.interMedium(size)),
         TextRun("-7.", platform::AppFont{}.interMedium(size)), TextRun("00", platform::AppFont{}.interMedium(size))}}},
  };
  for (const auto& c : cases) {
    // appFont lives in shared module state, so it is set on every pass. With it, every run takes
    // the medium font at the label's size; without it, only the leading space carries a font of
    // its own.
    KassioState::shared().appFont = c.theme ? std::optional(platform::AppFont{}) : std::nullopt;
    TransactionParam t = transaction(PaymentType::Cash, "A");
    t.amount = c.amount;
    const Cell& row = shown(t);
    EXPECT_EQ(row.amountLabel->attributedText(), c.text) << c.amount.value_or("(none)");
  }
}

TEST(EmptyState, TitleCallToActionInBlue) {
  const Font regular{"Lato-Regular", 16};
  const Color blue{0x00, 0x7A, 0xFF, 1};
  // The title is blue from its tenth character for up to fifteen characters. For example, "Tap
  // here " is nine characters, "to collect your" is fifteen, and the rest is plain. A title of
  // nine characters or fewer is one plain run, even when empty.
  const struct {
    const char* title;
    std::vector<TextRun> runs;
  } cases[] = {
      {"Tap here to collect your first payment",
       {TextRun("Tap here ", regular), TextRun("to collect your", regular, blue), TextRun(" first payment", regular)}},
      // Shorter titles are coloured as far as they go.
      {"Nothing yet", {TextRun("Nothing y", regular), TextRun("et", regular, blue)}},
      {"Empty", {TextRun("Empty", regular)}},
      {"", {TextRun("", regular)}},
      // An emoji across the start is coloured whole, never split.
      {"12345678\xF0\x9F\x98\x80" "abc",
       {TextRun("12345678", regular), TextRun("\xF0\x9F\x98\x80" "abc", regular, blue)}},
  };
  // In the byte-string case the blue run starts after eight characters rather than nine, because
  // the multi-byte sequence at that point is kept whole.
  for (const auto& c : cases) {
    const auto view = EmptyStatesView::make();
    view->setTitleAttributedText(c.title);
    EXPECT_EQ(view->titleLabel->attributedText(), AttributedString{c.runs}) << c.title;
  }

  const auto view = EmptyStatesView::make();
  view->setTitleText("No payments");
  // Clearing the attributed title keeps the plain text set earlier and leaves no attributed text.
  view->setTitleAttributedText(std::nullopt);
  EXPECT_EQ(view->titleLabel->text(), "No payments");
  EXPECT_FALSE(view->titleLabel->attributedText());
}

TEST(EmptyState, TextsAndImage) {
  // A new view reports the placeholder name emptyStateImageName but has no image loaded. Setting a
  // name loads the image of that name.
  const auto view = EmptyStatesView::make();
  EXPECT_EQ(view->emptyStateImageName(), "emptyStateImageName");
  EXPECT_FALSE(view->empatyStateImageView->image);
  view->setSubTitleText("A quick view of latest 3 transactions will be shown here");
  view->setEmptyStateImageName("imgPaymentModeTransaction");
  EXPECT_EQ(view->subTitleLabel->text(), "A quick view of latest 3 transactions will be shown here");
  EXPECT_EQ(view->empatyStateImageView->image, platform::Image::named("imgPaymentModeTransaction"));
}

}  // namespace
}  // namespace kassio
