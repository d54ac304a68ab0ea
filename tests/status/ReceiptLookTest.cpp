/*
 * Table-driven checks of the receipt helpers, with no screen or device involved. statusLook maps a
 * status to an icon and a text colour. settlementBadge maps a settlement type to badge text and
 * colours. cardRow builds the card or UPI row from a dashboard TransactionParam, and infoBanner
 * decides from the transaction and status whether an information banner appears. Transactions are
 * decoded from JSON literals, and each case is compared field by field.
 */
#include "kassio/status/ReceiptLook.h"

#include <gtest/gtest.h>

#include "kassio/platform/json/Json.h"

namespace kassio {
namespace {

using namespace receipt;

TEST(ReceiptLook, StatusLookIgnoresCaseAndKnowsNoOtherStatus) {
  struct Case {
    const char* status;
    std::optional<std::string> icon;
    const char* color;
  } cases[] = {
      {"Initiated", "voidTrnstIcon", "#65A6DE"},     {"INPROGRESS", "inProgressTrnstIcon", "#FFAA00"},
      {"SUCCESS", "successIcon", "#36BC61"},         {"refundsuccess", "successIcon", "#36BC61"},
      {"Failed", "failedTrnstIcon", "#DC3226"},      {"RefundedFailed", "failedTrnstIcon", "#DC3226"},
      {"Refunded", "refundIcon", "#7164E3"},         {"Pending", std::nullopt, ""},
      {"", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    auto look = statusLook(c.status);
    ASSERT_EQ(look.has_value(), c.icon.has_value());
    if (look) {
      EXPECT_EQ(look->icon, *c.icon);
      EXPECT_EQ(look->textColor, c.color);
    }
  }
}

TEST(ReceiptLook, SettlementBadgeByType) {
  struct Case {
    const char* type;
    const char* text;
    const char* background;
  } cases[] = {{"T+0", "t+0", "#D1E7FF"}, {"t+0", "t+0", "#D1E7FF"}, {"T+1", "One Day", "#FFF0C1"},
               {"", "One Day", "#FFF0C1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    auto badge = settlementBadge(c.type);
    EXPECT_EQ(badge.text, c.text);
    EXPECT_EQ(badge.background, c.background);
    // Each background comes with its own fixed border colour.
    EXPECT_EQ(badge.border, std::string(c.background) == "#D1E7FF" ? "#4A9DFE" : "#FFAA00");
  }
}

// A decode failure is recorded against the test, but a default transaction is returned so the
// remaining cases still run.
TransactionParam transaction(const char* json) {
  auto decoded = platform::decodeJson<TransactionParam>(std::string_view(json));
  EXPECT_TRUE(decoded) << json;
  return decoded.value_or(TransactionParam{});
}

TEST(ReceiptLook, CardRowFromTheDashboardTransaction) {
  struct Case {
    const char* json;
    bool shown;
    const char* caption;
    const char* value;
    std::optional<std::string> kind;
    std::optional<std::string> brand;
  } cases[] = {
      {R"({"paymentType":"1","cardNumber":"4111111111111111","cardNetwork":"RUPAY"})", true, "Card Number",
       "XXXXXXXXXXXX1111", "cardTypeVisa", "cardTypeRupay"},
      {R"({"paymentType":"1","cardNumber":"4111","cardNetwork":"Diners"})", true, "Card Number", "4111",
       "cardTypeVisa", std::nullopt},
      {R"({"paymentType":"1","cardNumber":""})", false, "", "", std::nullopt, std::nullopt},
      {R"({"paymentType":"4","cardNumber":"5500000000000004","cardNetwork":"mastercard"})", true, "Card Number",
       "XXXXXXXXXXXX0004", std::nullopt, "cardTypeMastercard"},
      {R"({"paymentType":"4","cardNumber":"5500000000000004","cardNetwork":""})", false, "", "", std::nullopt,
       std::nullopt},
      {R"({"paymentType":"3","qrPaymentMode":"UPI","payerVpa":"asha@okbank","paymentApp":"Paytm"})", true, "UPI ID",
       "asha@okbank", "upiCollectMode", "cardTypePaytm"},
      {R"({"paymentType":"3","qrPaymentMode":"BHIM","payerVpa":"asha@upi","paymentApp":"Amazon Pay"})", true,
       "UPI ID", "asha@upi", "upiCollectMode", "cardTypeUPI"},
      {R"({"paymentType":"3","qrPaymentMode":"Cards","cardNumber":"4000123412341234","cardNetwork":"visa"})", true,
       "Card Number", "XXXXXXXXXXXX1234", "cardTypeVisa", "cardTypeVisa"},
      {R"({"paymentType":"3","qrPaymentMode":"Paytm","payerVpa":"asha@upi"})", false, "", "", std::nullopt,
       std::nullopt},
      {R"({"paymentType":"6","cardNumber":"4111111111111111"})", false, "", "", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto row = cardRow(transaction(c.json));
    EXPECT_EQ(row.shown, c.shown);
    EXPECT_EQ(row.caption, c.caption);
    EXPECT_EQ(row.value, c.value);
    EXPECT_EQ(row.kindIcon, c.kind);
    EXPECT_EQ(row.brandIcon, c.brand);
  }
  // Without any transaction the row is hidden.
  EXPECT_FALSE(cardRow(std::nullopt).shown);
}

TEST(ReceiptLook, InformationBannerOnlyForOpenOrFailedLinkAndQrPayments) {
  struct Case {
    const char* json;
    const char* status;
    bool shown;
    std::optional<std::string> background;
  } cases[] = {
      {R"({"paymentType":"4","status":"2"})", "InProgress", true, "#FEF8E6"},
      {R"({"paymentType":"3","status":"4"})", "Failed", true, "#FDEFED"},
      {R"({"paymentType":"2","status":"2"})", "Pending", true, std::nullopt},
      {R"({"paymentType":"4","status":"3"})", "InProgress", false, std::nullopt},
      {R"({"paymentType":"1","status":"2"})", "InProgress", false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto banner = infoBanner(transaction(c.json), c.status);
    ASSERT_EQ(banner.has_value(), c.shown);
    if (banner) {
      EXPECT_EQ(banner->background, c.background);
    }
  }
  // A missing transaction never yields a banner.
  EXPECT_FALSE(infoBanner(std::nullopt, "InProgress"));
}

}  // namespace
}  // namespace kassio
