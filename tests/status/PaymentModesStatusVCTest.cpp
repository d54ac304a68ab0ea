/*
 * Drives the payment status receipt screen on a virtual device and checks what its labels, icons
 * and rows show for given data fields. StatusScreenTest builds each screen from a
 * PaymentModeStatusDataModel and an optional dashboard transaction. It pushes the screen onto a
 * fresh navigation stack and runs the device loop once, so queued loading work is done before
 * anything is asserted. Button tests tap, run the loop again, then read the delegate's count, the
 * stack's top and the shared KassioState flag. HindiStatusScreenTest repeats the same setup with
 * the device language set to "hi".
 */
#include "kassio/status/PaymentModesStatusVC.h"

#include <gtest/gtest.h>

#include "host/VirtualHost.h"
#include "kassio/entry/KassioState.h"
#include "kassio/platform/json/Json.h"
#include "kassio/platform/ui/NavigationController.h"

namespace kassio {
namespace {

using namespace platform;
using Fields = PaymentModeStatusDataModel::Fields;

class StatusScreenTest : public ::testing::Test {
 protected:
  // The language goes to the virtual device. The shared app font is set because, as
  // WithoutTheHostFontsOnlyCaptionsShow shows, the screen fills its value labels only when a font
  // is present.
  explicit StatusScreenTest(std::string language = "en") : device({.language = std::move(language)}) {
    KassioState::shared().appFont = AppFont{};
  }

  // Each call replaces `stack`, so an earlier screen from the same test leaves the window. The
  // returned pointer keeps that screen alive for its assertions.
  std::shared_ptr<PaymentModesStatusVC> show(Fields fields, std::optional<TransactionParam> transaction = {}) {
    auto screen = PaymentModesStatusVC::make(
        {.data = std::make_shared<PaymentModeStatusDataModel>(std::move(fields)), .transactionData = transaction});
    stack = std::make_shared<NavigationController>(std::make_shared<Screen>());
    device.window()->setRootScreen(stack);
    stack->pushViewController(screen, false);
    // runDue executes the work already queued on the device loop; without it the labels would
    // still hold their unloaded state.
    device.loop()->runDue();
    return screen;
  }

  host::VirtualHost device;
  std::shared_ptr<NavigationController> stack;
};

class HindiStatusScreenTest : public StatusScreenTest {
 protected:
  HindiStatusScreenTest() : StatusScreenTest("hi") {}
};

TEST_F(StatusScreenTest, ShowsAmountModeTimeAndMaskedContact) {
  auto screen = show({.amount = "1500", .paymentMode = "Bharat QR", .txnId = "TXN1", .contactNo = "9876543210",
                      .status = "SUCCESS", .terminalID = "T1", .bankReferenceId = "null",
                      .date = "31-12-2023 23:59:00"});
  // Example: the amount text "1500" becomes "$ 1,500.00", with grouping and two decimals, and the
  // day-month-year date is rewritten as "31 Dec, 2023 at 11:59 PM".
  EXPECT_EQ(screen->amountLabel->text(), "$ 1,500.00");
  EXPECT_EQ(screen->paymentModeLabel->text(), "Scan & Pay");
  EXPECT_EQ(screen->imgPaymentMode->image->assetName, "imgScanPay");
  EXPECT_EQ(screen->timeLabel->text(), "31 Dec, 2023 at 11:59 PM");
  // Only the last four digits of the ten-digit contact survive; the first six become X.
  EXPECT_EQ(screen->contactNoLabel->text(), "XXXXXX3210");
  EXPECT_EQ(screen->tidLabel->text(), "TID : T1");
  EXPECT_EQ(screen->imgStatus->image->assetName, "successIcon");
  EXPECT_EQ(screen->lblStatus->textColor, Color::fromHex("#36BC61"));
  EXPECT_FALSE(screen->txnIDStackView->hidden);
  EXPECT_TRUE(screen->referenceStackView->hidden) << "an RRN of \"null\" is no RRN";
  EXPECT_TRUE(screen->utrStackView->hidden);
  EXPECT_TRUE(screen->merchantVPAStackView->hidden);
  EXPECT_TRUE(screen->viewOfferRedemption->hidden);
}

TEST_F(StatusScreenTest, UnreadableAmountAndTimeAndUnknownStatus) {
  // "1,500" contains a comma and is not read as a number, so the amount label stays empty rather
  // than showing a partial value.
  auto screen = show({.amount = "1,500", .status = "Pending", .date = "yesterday"});
  EXPECT_EQ(screen->amountLabel->text(), "");
  // An unreadable time shows the device's now: 2026-12-11 10:30 in Kolkata.
  EXPECT_EQ(screen->timeLabel->text(), "11 Dec, 2026 at 10:30 AM");
  EXPECT_FALSE(screen->imgStatus->image) << "an unlisted status keeps the layout's look";
}

TEST_F(StatusScreenTest, SettlementRowOnlyForASuccessfulPaymentWithAType) {
  struct Case {
    const char* status;
    const char* type;
    bool hidden;
    const char* badge;
  } cases[] = {{"Success", "T+0", false, "t+0"}, {"RefundSuccess", "T+1", false, "One Day"},
               {"Failed", "T+0", true, "t+0"}, {"Success", "", true, "One Day"}};
  // A row is shown only when the status is a success kind and the type is non-empty. The badge
  // text is set in every case, and both "T+1" and "" give "One Day".
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.status) + " " + c.type);
    auto screen = show({.status = c.status, .upiSettlementType = c.type});
    EXPECT_EQ(screen->settlementTypeStackView->hidden, c.hidden);
    EXPECT_EQ(screen->settlementLabel->title(), c.badge);
    // Title and border take one colour, whichever badge is chosen.
    EXPECT_EQ(screen->settlementLabel->titleColor, screen->settlementLabel->borderColor);
  }
}

TEST_F(StatusScreenTest, CardIconsShowInCrossedOrder) {
  auto card = decodeJson<TransactionParam>(
      std::string_view(R"({"paymentType":"1","cardNumber":"4111111111111111","cardNetwork":"RUPAY"})"));
  // paymentType "1" with a sixteen-digit number yields a card row with the number masked down to
  // its last four digits.
  auto screen = show({.status = "Success"}, card);
  EXPECT_FALSE(screen->cardNumberStackView->hidden);
  EXPECT_EQ(screen->cardNoLabel->text(), "XXXXXXXXXXXX1111");
  // The first image view holds the network brand and the second the card kind. This is the reverse
  // of cardRow's kindIcon-then-brandIcon order, hence "crossed".
  EXPECT_EQ(screen->cardImageView1->image->assetName, "cardTypeRupay");
  EXPECT_EQ(screen->cardImageView2->image->assetName, "cardTypeVisa");

  // Without a transaction there is no card row, no information banner and no card image.
  auto plain = show({.status = "Success"});
  EXPECT_TRUE(plain->cardNumberStackView->hidden);
  EXPECT_TRUE(plain->infoAlertView->hidden);
  EXPECT_FALSE(plain->cardImageView1->image);
}

TEST_F(StatusScreenTest, WithoutTheHostFontsOnlyCaptionsShow) {
  // With the font cleared, captions still come from the layout, while amount, TID and status icon
  // stay empty.
  KassioState::shared().appFont.reset();
  auto screen = show({.amount = "10", .status = "Success", .terminalID = "T1"});
  EXPECT_EQ(screen->amountTextLabel->text(), "Total amount");
  EXPECT_EQ(screen->amountLabel->text(), "");
  EXPECT_EQ(screen->tidLabel->text(), "");
  EXPECT_FALSE(screen->imgStatus->image);
}

// Counts close notifications so a test can see whether, and how often, the delegate was told.
class Delegate final : public PaymentModeStatusDelegate {
 public:
  void paymentModeStatusDidClose() override { ++closes; }
  int closes = 0;
};

// The action button acts on its current title. Only "Go to payments" closes, pops the screen and
// sets scrollDashboardToBottom; any other title does nothing.
TEST_F(StatusScreenTest, GoToPaymentsActsOnlyUnderItsOwnTitle) {
  auto delegate = std::make_shared<Delegate>();
  auto screen = show({.status = "Success"});
  screen->inputs.delegate = delegate;

  screen->actionButton->setTitle("Done");
  screen->actionButton->tap();
  device.loop()->runDue();
  EXPECT_EQ(delegate->closes, 0);
  EXPECT_EQ(stack->topViewController(), screen);
  EXPECT_FALSE(KassioState::shared().scrollDashboardToBottom);

  screen->actionButton->setTitle("Go to payments");
  screen->actionButton->tap();
  device.loop()->runDue();
  EXPECT_EQ(delegate->closes, 1);
  EXPECT_NE(stack->topViewController(), screen);
  EXPECT_TRUE(KassioState::shared().scrollDashboardToBottom);
}

TEST_F(StatusScreenTest, CloseTellsTheDelegateAndPops) {
  auto delegate = std::make_shared<Delegate>();
  auto screen = show({.status = "Success"});
  screen->inputs.delegate = delegate;
  // Closing tells the delegate and pops back to the root, leaving one controller. Unlike the
  // action button, it leaves scrollDashboardToBottom unset.
  screen->closeButton->tap();
  device.loop()->runDue();
  EXPECT_EQ(delegate->closes, 1);
  EXPECT_EQ(stack->viewControllers().size(), 1u);
  EXPECT_FALSE(KassioState::shared().scrollDashboardToBottom);
}

TEST_F(HindiStatusScreenTest, WritesTheMonthInFullInTheSecondLanguage) {
  auto screen = show({.status = "Success", .date = "31-12-2023 23:59:00"});
  // The month is written out in Devanagari and "pm" is lowercase, while "at" stays in English.
  EXPECT_EQ(screen->timeLabel->text(), "31 दिसंबर, 2023 at 11:59 pm");
  EXPECT_NE(screen->titleLabel->text(), "Transaction status") << "the receipt's captions are translated";
}

}  // namespace
}  // namespace kassio
