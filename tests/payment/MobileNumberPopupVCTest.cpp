/*
 * Tests the popup that asks for a mobile number. The fixture presents it from the root screen and
 * logs its completion and close closures. Tests check its labels and that the Submit colour
 * follows whether the field holds text. They also cover the ten-character limit and the validation
 * on Submit, which either hands over the number and dismisses or shows a red alert over the popup.
 * The last test checks that Back dismisses before calling the close closure.
 */
#include "kassio/payment/MobileNumberPopupVC.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "payment/PopupTestSupport.h"

namespace kassio {
namespace {

using namespace platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const Color kGreen{0x80, 0xC3, 0x41, 1};
const Color kGrey{0xA5, 0xA5, 0xA5, 1};

class MobileNumberPopupTest : public PopupTest {
 protected:
  std::shared_ptr<MobileNumberPopupVC> open() {
    auto popup = MobileNumberPopupVC::make();
    popup->completion = [this](std::string text) { calls.push_back("completion:" + text); };
    popup->closeCompletion = [this] { calls.push_back("close"); };
    present(popup);
    return popup;
  }
  TextField& field(MobileNumberPopupVC& popup) { return *popup.mobileNoTF->textFIeld; }
};

// Submit's background colour stays green and only its background image colour toggles. Deleting
// both characters through the range {0, 2} and ending the edit turns it grey again, and the button
// stays enabled throughout.
TEST_F(MobileNumberPopupTest, AsksForTheNumberWithSubmitGreyUntilSomethingIsTyped) {
  auto popup = open();
  EXPECT_EQ(popup->titlelabel->text(), "Enter mobile number");
  EXPECT_EQ(popup->mobileNoTF->textLabel->text(), " Enter mobile number ");
  EXPECT_EQ(field(*popup).placeholder, "Enter mobile number");
  EXPECT_EQ(field(*popup).keyboardType, KeyboardType::numberPad);
  EXPECT_EQ(popup->submitBtn->title(), "Submit");
  EXPECT_EQ(popup->submitBtn->backgroundColor, kGreen);
  EXPECT_EQ(popup->submitBtn->backgroundImageColor, kGrey);

  typeInto(field(*popup), "98");
  EXPECT_EQ(popup->submitBtn->backgroundImageColor, kGreen);
  ASSERT_TRUE(field(*popup).becomeFirstResponder());
  field(*popup).offerEdit({0, 2}, "");
  field(*popup).resignFirstResponder();
  EXPECT_EQ(popup->submitBtn->backgroundImageColor, kGrey);
  EXPECT_TRUE(popup->submitBtn->enabled);
}

TEST_F(MobileNumberPopupTest, TheNumberTakesTenCharactersAtMost) {
  auto popup = open();
  typeInto(field(*popup), "987654321012");
  EXPECT_EQ(field(*popup).text, "9876543210");
}

// Only ten digits starting with 6 to 9 are accepted; short, empty, or leading 5 or 0 fail. A
// rejected number logs nothing and leaves the popup up, with an alert presented over the current
// context from the popup itself and its button1 hidden.
TEST_F(MobileNumberPopupTest, SubmitPassesOnlyATenDigitNumberStartingWithSixToNine) {
  struct Case {
    const char* typed;
    bool accepted;
  };
  const Case cases[] = {{"9876543210", true}, {"6000000000", true}, {"5876543210", false},
                        {"987654321", false}, {"", false},          {"0987654321", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    calls.clear();
    auto popup = open();
    typeInto(field(*popup), c.typed);
    popup->submitBtn->tap();
    settle();
    if (c.accepted) {
      EXPECT_THAT(calls, ElementsAre(std::string("completion:") + c.typed));
      EXPECT_EQ(root->presentedScreen(), nullptr);
      continue;
    }
    EXPECT_THAT(calls, IsEmpty());
    auto dialog = topDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->presentingScreen(), popup.get());
    EXPECT_EQ(dialog->modalPresentationStyle, ModalPresentationStyle::overCurrentContext);
    EXPECT_EQ(dialog->inputs.titleData, "Please enter valid mobile number");
    EXPECT_EQ(dialog->inputs.descData, "");
    EXPECT_EQ(dialog->inputs.backColor, "#FDEFED");
    EXPECT_EQ(dialog->inputs.iconImage, "imgRedAlert");
    EXPECT_EQ(dialog->inputs.titleColor, "#E22853");
    EXPECT_TRUE(dialog->button1->hidden);
    // Dismissing from the root screen before the next case leaves it free to present again.
    root->dismiss(false);
    settle();
  }
}

// Back never calls the completion, even with a valid number typed; only "close" is logged, and
// only after settle.
TEST_F(MobileNumberPopupTest, BackClosesThenCallsTheCloseClosure) {
  auto popup = open();
  typeInto(field(*popup), "9876543210");
  popup->performAction("backBtnAction:", nullptr);
  EXPECT_THAT(calls, IsEmpty());
  settle();
  EXPECT_THAT(calls, ElementsAre("close"));
  EXPECT_EQ(root->presentedScreen(), nullptr);
}

}  // namespace
}  // namespace kassio
