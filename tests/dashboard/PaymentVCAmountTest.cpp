/*
 * Tests the payment screen's amount field on the virtual host. The AmountEntry fixture puts
 * PaymentVC in the window, gives the field focus, feeds it one keystroke at a time and reads back
 * the formatted text. The cases cover padding and deleting the second decimal, refused input, the
 * collect button's place above the keyboard and a terminal picked by the host. formattedAmount is
 * also checked on whole typed strings.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/VirtualHost.h"
#include "kassio/dashboard/PaymentVC.h"
#include "kassio/platform/text/UnicodeText.h"
#include "kassio/platform/ui/Window.h"
#include "kassio/terminals/TerminalInfo.h"

namespace kassio {
namespace {

// The payment screen's amount field, typed into as a person types, on the test host.
class AmountEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    device.window()->setRootScreen(screen);
    device.loop()->runDue();
    // ASSERT stops the test here if the field cannot take focus, before anything is typed into it.
    ASSERT_TRUE(field().becomeFirstResponder());
  }
  platform::TextField& field() { return *screen->txtTotalAmount; }
  std::string type(const std::string& characters) {
    // Each character is offered separately, so the field's checks and formatting run after every
    // keystroke.
    for (char c : characters) field().offerAppend(std::string(1, c));
    return field().text;
  }
  std::string deleteLast() {
    // The range counts UTF-16 units, not bytes, and removes the last one. The text must not be
    // empty.
    field().offerEdit({platform::utf16Length(field().text) - 1, 1}, "");
    return field().text;
  }

  host::VirtualHost device;
  std::shared_ptr<PaymentVC> screen = PaymentVC::make({});
};

TEST_F(AmountEntry, TheFormattersZeroGivesWayToTheSecondDecimal) {
  // The "$" sign is added and the thousands are grouped as the digits arrive.
  EXPECT_EQ(type("1234"), "$1,234");
  // The single decimal 5 is shown with a padded zero.
  EXPECT_EQ(type(".5"), "$1,234.50");
  // Typing 6 takes the place of the padded zero instead of adding a third decimal.
  EXPECT_EQ(type("6"), "$1,234.56");
  EXPECT_EQ(type("7"), "$1,234.56") << "a third decimal";
  EXPECT_EQ(screen->btnCollectPayment->title(), "Collect $1,234.56");
}

TEST_F(AmountEntry, DeletingThePaddedZeroTakesTheDigitBeforeIt) {
  EXPECT_EQ(type("12.3"), "$12.30");
  // Deleting the padded 0 also removes the typed 3, leaving the point.
  EXPECT_EQ(deleteLast(), "$12.");
  EXPECT_EQ(type("4"), "$12.40");
  EXPECT_EQ(type("5"), "$12.45");
  // Each deletion takes one digit the merchant typed.
  EXPECT_EQ(deleteLast(), "$12.40");
  EXPECT_EQ(deleteLast(), "$12.");
}

TEST_F(AmountEntry, RefusesWhatAnAmountCannotHold) {
  // A second point is refused; the first one stays.
  EXPECT_EQ(type("12.."), "$12.");
  // The text is cleared directly, outside the field's checks, to start the next input.
  field().text.clear();
  // Of 11 digits only ten are kept. They are grouped as the last three followed by pairs, the same
  // grouping that gives "$1,00,000" below.
  EXPECT_EQ(type("12345678901"), "$1,23,45,67,890") << "ten digits of rupees";
}

TEST_F(AmountEntry, CollectStaysAboveTheKeyboard) {
  // While the field is being edited, the button sits the keyboard's height above the bottom; once
  // editing ends it returns to 20.
  EXPECT_EQ(screen->collectBtnBottomConstraint->constant, platform::Window::keyboardFrame.height());
  device.window()->endEditing();
  EXPECT_EQ(screen->collectBtnBottomConstraint->constant, 20);
}

TEST_F(AmountEntry, AHostPicksABusinessHubTerminal) {
  // A std::map orders its keys, so T7 comes first. Only that first TID of the first map is taken.
  std::vector<std::map<std::string, TerminalInfo>> picked{{{"T7", TerminalInfo{}}, {"T8", TerminalInfo{}}}};
  screen->didSelectNimbleportTID({.name = "didSelectNimbleportTID", .object = picked, .userInfo = {}});
  EXPECT_EQ(screen->selectedTidList, std::vector<std::string>{"T7"});
  // Both titles show the picked TID with a trailing space.
  EXPECT_EQ(screen->filterButton->title(), "TID : T7 ");
  EXPECT_EQ(screen->terminalTitleLabel->text(), "TID : T7 ");
  screen->didSelectNimbleportTID({.name = "didSelectNimbleportTID", .object = std::string("T9"), .userInfo = {}});
  EXPECT_EQ(screen->selectedTidList, std::vector<std::string>{"T7"}) << "an object of another kind is ignored";
}

TEST(PaymentAmountFormat, AsTheMerchantTypes) {
  // The expected outputs follow the typed strings case by case. Invalid text gives "$0" for "$12a"
  // but "$0.00" for "$1.2.3", and a lone point is kept as it was typed.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"$1234", "$1,234"},     {"$100000", "$1,00,000"}, {"$1234.5", "$1,234.50"}, {"$12.", "$12."},
      {"$12.30", "$12.30"},    {"$12.3", "$12.30"},      {"$1,234.56", "$1,234.56"}, {"$12a", "$0"},
      {"$1.2.3", "$0.00"},
  };
  for (const auto& [typed, shown] : cases) EXPECT_EQ(PaymentVC::formattedAmount(typed), shown) << typed;
}

}  // namespace
}  // namespace kassio
