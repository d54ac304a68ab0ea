/*
 * Checks how TransactionCellDataAdapter::from turns one TransactionParam into the row model a
 * dashboard cell shows: type and channel icons, settlement flags, status icon, masked identifying
 * line, time and plain values. Each test starts from the fixture's otherwise empty transaction,
 * sets only the fields under test, and compares chosen members of the returned row. Tables hold
 * expected image names, and nullptr stands for no image. The VirtualHost fixture fixes the device
 * clock and locale, so the fallback time reads 10:30 AM.
 */
#include <gtest/gtest.h>

#include "host/VirtualHost.h"
#include "kassio/dashboard/TransactionCellDataAdapter.h"

namespace kassio {
namespace {

using platform::Image;

// Turns a table's image name into the expected optional image. A null name gives nullopt, so
// EXPECT_EQ then requires the row member to be empty.
std::optional<Image> image(const char* name) {
  if (!name) return std::nullopt;
  return Image::named(name);
}

// The device at 2026-12-11 10:30 in Kolkata, in English.
class RowModel : public ::testing::Test {
 protected:
  // This member is built before any test body calls the adapter, so the time fallback reads this
  // device's clock.
  host::VirtualHost device;

  // Every field but paymentType keeps TransactionParam's default, so each case starts from an
  // otherwise blank transaction.
  static TransactionParam transaction(std::optional<PaymentType> type) {
    TransactionParam t;
    t.paymentType = type;
    return t;
  }
};

TEST_F(RowModel, IconsAndSettlementFlagsByPaymentType) {
  using Q = qrPaymentMode;
  using App = paymentApp;
  // Across the rows, isFlexi is true only for UPI and Bharat QR with a settlement of t+0 in either
  // letter case; a trailing blank breaks the match. isShowFelxi is false for InProgress and
  // SaleFailed and true for any other or absent status on those two types. Every other type, and
  // an untyped row, gets both flags false even with t+0.
  const struct {
    std::optional<PaymentType> type;
    std::optional<Q> qr;
    std::optional<std::string> network;
    std::optional<App> app;
    std::optional<std::string> settlement;
    std::optional<TxnState> status;
    const char* typeIcon;
    const char* icon1;
    const char* icon2;
    bool isFlexi;
    bool isShowFelxi;
  } cases[] = {
      // Cards compare the network in lower case, links as received.
      {PaymentType::Cards, {}, "MasterCard", {}, "t+0", {}, "imgCard", "cardTypeVisa", "cardTypeMastercard", false, false},
      {PaymentType::Cards, {}, "AvenuesTest", {}, {}, {}, "imgCard", "cardTypeVisa", "avenuesTest", false, false},
      {PaymentType::Cards, {}, "others", {}, {}, {}, "imgCard", "cardTypeVisa", nullptr, false, false},
      {PaymentType::LinkPay, Q::Cards, "MasterCard", {}, {}, {}, "imgLinkPay", "cardTypeVisa", nullptr, false, false},
      {PaymentType::LinkPay, Q::Cards, "mastercard", {}, {}, {}, "imgLinkPay", "cardTypeVisa", "cardTypeMastercard", false, false},
      {PaymentType::LinkPay, Q::UPI, "rupay", {}, "t+0", {}, "imgLinkPay", "upiCollectMode", "cardTypeRupay", false, false},
      {PaymentType::LinkPay, Q::SMS_Pay, "discover", {}, {}, {}, "imgLinkPay", nullptr, "cardTypeDiscover", false, false},
      {PaymentType::LinkPay, {}, {}, {}, {}, {}, "imgLinkPay", nullptr, nullptr, false, false},
      // UPI and Bharat QR: the payment app, the settlement flags.
      {PaymentType::UPI, {}, {}, App::Google_Pay, "T+0", TxnState::SaleSuccess, "imgUPI", "upiCollectMode", "cardTypeGpay", true, true},
      {PaymentType::UPI, {}, {}, App::Phonepe, "t+1", TxnState::InProgress, "imgUPI", "upiCollectMode", "cardTypePay", false, false},
      {PaymentType::UPI, {}, {}, App::Amazon_Pay, "T+0 ", {}, "imgUPI", "upiCollectMode", "upiCollectMode", false, true},
      {PaymentType::UPI, {}, "visa", {}, {}, TxnState::Refunded, "imgUPI", "upiCollectMode", nullptr, false, true},
      {PaymentType::BharatQR, Q::BHIM, {}, App::Paytm, "t+0", TxnState::SaleFailed, "imgScanPay", "upiCollectMode", "cardTypePaytm", true, false},
      {PaymentType::BharatQR, Q::UPI, {}, App::BHIM, {}, {}, "imgScanPay", "upiCollectMode", "upiCollectMode", false, true},
      {PaymentType::BharatQR, Q::Cards, "visa", App::Paytm, "T+0", {}, "imgScanPay", nullptr, nullptr, true, true},
      {PaymentType::BharatQR, {}, {}, App::Paytm, {}, TxnState::InProgress, "imgScanPay", nullptr, nullptr, false, false},
      // No channel icons and no badge.
      {PaymentType::Cash, {}, "visa", App::Paytm, "t+0", {}, "imgCash", nullptr, nullptr, false, false},
      {PaymentType::Wallets, Q::UPI, "visa", {}, {}, {}, "imgPayLater", nullptr, nullptr, false, false},
      {PaymentType::CashPos, Q::Cards, "visa", {}, {}, {}, "cashMode", nullptr, nullptr, false, false},
      {PaymentType::BankEMI, {}, "visa", {}, {}, {}, "imgBankEMI", nullptr, nullptr, false, false},
      {std::nullopt, Q::UPI, "visa", App::Paytm, "t+0", {}, nullptr, nullptr, nullptr, false, false},
  };
  // Counts table rows from zero so SCOPED_TRACE can name the failing case.
  int line = 0;
  for (const auto& c : cases) {
    TransactionParam t = transaction(c.type);
    t.qrPaymentMode = c.qr;
    t.cardNetwork = c.network;
    t.paymentApp = c.app;
    t.upiSettlementType = c.settlement;
    t.status = c.status;
    const auto row = TransactionCellDataAdapter::from(t);
    SCOPED_TRACE("case " + std::to_string(line++));
    EXPECT_EQ(row.transactionIconImageView, image(c.typeIcon));
    EXPECT_EQ(row.cardIconImageView1, image(c.icon1));
    EXPECT_EQ(row.cardIconImageView2, image(c.icon2));
    EXPECT_EQ(row.isFlexi, c.isFlexi);
    EXPECT_EQ(row.isShowFelxi, c.isShowFelxi);
  }
}

// Only SaleFailed, Refunded and InProgress have icons of their own. Refund outcomes and an absent
// status fall back to the success icon.
TEST_F(RowModel, StateIcon) {
  const std::pair<std::optional<TxnState>, const char*> cases[] = {
      {TxnState::SaleFailed, "failedTrnstIcon"},   {TxnState::Refunded, "voidTrnstIcon"},
      {TxnState::InProgress, "inProgressTrnstIcon"}, {TxnState::RefundSuccess, "successIcon"},
      {TxnState::RefundedFailed, "successIcon"},   {std::nullopt, "successIcon"},
  };
  for (const auto& [state, icon] : cases) {
    TransactionParam t = transaction(PaymentType::UPI);
    t.status = state;
    EXPECT_EQ(TransactionCellDataAdapter::from(t).transactionStatusImageView, image(icon)) << icon;
  }
}

TEST_F(RowModel, IdentifyingLineMasksTheMobileNumberByCharacter) {
  // The line keeps the last four characters and writes an X for each earlier one. For example,
  // 9876543210 has ten characters, giving six X's and 3210. Four or fewer characters are kept
  // whole. An empty number gives an empty line even when a txnid exists. With no number the txnid
  // is shown, and with neither the line reads ..XX.
  const struct {
    std::optional<std::string> mobile;
    std::optional<std::string> txnid;
    const char* line;
  } cases[] = {
      {"9876543210", "TX1", "XXXXXX3210"},
      {"123", "TX1", "123"},
      {"1234", {}, "1234"},
      {"", "TX1", ""},
      // Characters, not bytes: an emoji is one character and is never cut.
      {"12345\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7" "67", {},
       "XXXX5\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7" "67"},
      {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD" "98765", {}, "XX8765"},
      {{}, "TX1", "TX1"},
      {{}, {}, "..XX"},
  };
  // In the second byte-string case the leading multi-byte sequence counts as one character: six
  // characters in all leave two X's before 8765.
  for (const auto& c : cases) {
    TransactionParam t = transaction(PaymentType::UPI);
    t.customerMobile = c.mobile;
    t.txnid = c.txnid;
    EXPECT_EQ(TransactionCellDataAdapter::from(t).cardNumberLabel, c.line) << c.mobile.value_or("(none)");
  }
}

TEST_F(RowModel, RowTimeFromEndTimeElseRequestTime) {
  // endTime is used when present and non-empty, else requestTime. The time shows hour and minute
  // on a 12-hour clock with seconds dropped, so 00:05:59 reads 12:05 AM. An endTime in year-first
  // form is not read, and the row does not fall back to requestTime; it takes the device's current
  // time.
  const struct {
    std::optional<std::string> endTime;
    std::optional<std::string> requestTime;
    const char* shown;
  } cases[] = {
      {"05-03-2024 14:07:00", "05-03-2024 09:30:00", "02:07 PM"},
      {"", "05-03-2024 09:30:00", "09:30 AM"},
      {{}, "05-03-2024 00:05:59", "12:05 AM"},
      // Unreadable or missing: the current time, 10:30 on the device.
      {"2024-03-05 14:07:00", "05-03-2024 09:30:00", "10:30 AM"},
      {{}, {}, "10:30 AM"},
  };
  for (const auto& c : cases) {
    TransactionParam t = transaction(PaymentType::Cards);
    t.endTime = c.endTime;
    t.requestTime = c.requestTime;
    EXPECT_EQ(TransactionCellDataAdapter::from(t).dateLabel, c.shown) << c.endTime.value_or("(none)");
  }
}

TEST_F(RowModel, WalletsCashPosAndUntypedRowsHaveNoLineOrTime) {
  // For these types the line and time stay empty even though a mobile number and endTime are set.
  // A type icon is still chosen, as the Wallets check after the loop shows.
  for (const auto type : {std::optional(PaymentType::Wallets), std::optional(PaymentType::CashPos),
                          std::optional<PaymentType>()}) {
    TransactionParam t = transaction(type);
    t.customerMobile = "9876543210";
    t.endTime = "05-03-2024 14:07:00";
    const auto row = TransactionCellDataAdapter::from(t);
    EXPECT_EQ(row.cardNumberLabel, "");
    EXPECT_EQ(row.dateLabel, "");
  }
  EXPECT_EQ(TransactionCellDataAdapter::from(transaction(PaymentType::Wallets)).transactionIconImageView,
            image("imgPayLater"));
}

TEST_F(RowModel, PlainValues) {
  TransactionParam t = transaction(std::nullopt);
  t.txnid = "TX9";
  // amountLabel puts a dollar sign before the amount text as given, with no reformatting (12.5
  // stays 12.5). amountValue carries the raw text.
  t.amount = "12.5";
  t.subType = "UPI_Link";
  auto row = TransactionCellDataAdapter::from(t);
  EXPECT_EQ(row.txnId, "TX9");
  EXPECT_EQ(row.amountLabel, "$12.5");
  EXPECT_EQ(row.amountValue, "12.5");
  EXPECT_EQ(row.amountPrefix, "");
  EXPECT_EQ(row.subType, "UPI_Link");
  EXPECT_EQ(row.paymentMode, PaymentType::Cash);  // a transaction without a type counts as cash
  // The row's uuid is the transaction's own uuid in string form.
  EXPECT_EQ(row.uuid, t.uuid.uuidString());

  // With no amount and no subType, the label falls back to $0.00, amountValue stays absent and
  // subType becomes empty.
  t = transaction(PaymentType::LinkPay);
  row = TransactionCellDataAdapter::from(t);
  EXPECT_EQ(row.amountLabel, "$0.00");
  EXPECT_EQ(row.amountValue, std::nullopt);
  EXPECT_EQ(row.subType, "");
  EXPECT_EQ(row.paymentMode, PaymentType::LinkPay);
}

}  // namespace
}  // namespace kassio
