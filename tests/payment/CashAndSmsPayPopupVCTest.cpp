/*
 * Tests the confirmation sheet that a cash, card or SMS Pay payment passes through. The fixture
 * builds each popup with a mobile number, the terminal id "T1001", a mode and the tap-on-phone
 * flag. It wires all three closures to append to the shared call log and presents the popup from
 * the root screen. Tests check how the mode and flag choose the title, the subtitle and whether
 * the number field or the illustration shows. They also cover the ten-character field limit, how
 * ending an edit sets the Confirm colour, and that each button dismisses before its closure runs.
 */
#include "kassio/payment/CashAndSmsPayPopupVC.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kassio/entry/KassioState.h"
#include "payment/PopupTestSupport.h"

namespace kassio {
namespace {

using namespace platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Expected colours as RGB bytes with alpha 1. Green is Confirm's active look and grey its unthemed
// inactive look.
const Color kGreen{0x80, 0xC3, 0x41, 1};
const Color kGrey{0xA5, 0xA5, 0xA5, 1};
// The grey of the number field's text and border.
const Color kFieldGrey{0x9C, 0xA3, 0xAF, 1};

class CashAndSmsPayPopupTest : public PopupTest {
 protected:
  // The defaults give a full ten-digit number with tap-on-phone off. The flag is set after make
  // but before presenting, so it is in place when the view sets itself up.
  std::shared_ptr<CashAndSmsPayPopupVC> open(std::optional<PaymentModeType> mode, std::string mobile = "9876543210",
                                             bool tapOnPhone = false) {
    auto popup = CashAndSmsPayPopupVC::make(std::move(mobile), "T1001", mode);
    popup->inputs.isTapOnPhone = tapOnPhone;
    popup->completion = [this](std::string text) { calls.push_back("completion:" + text); };
    popup->closeCompletion = [this] { calls.push_back("close"); };
    popup->tidCompletion = [this] { calls.push_back("tid"); };
    present(popup);
    return popup;
  }
  // Reaches the plain text field inside the labelled mobileNoTF wrapper.
  TextField& field(CashAndSmsPayPopupVC& popup) { return *popup.mobileNoTF->textFIeld; }
};

// The number field shows only for SMS Pay, and the illustration is hidden exactly when the field
// shows. Card with tap-on-phone switches to the card-reader wording and the TapOnPhoneConfirm
// picture, while cash ignores the flag.
TEST_F(CashAndSmsPayPopupTest, ModeChoosesTitleSubtitleAndWhetherTheIllustrationOrTheNumberShows) {
  struct Case {
    PaymentModeType mode;
    bool tapOnPhone;
    const char* title;
    const char* subtitle;
    bool fieldShown;
    const char* illustration;
  };
  const Case cases[] = {
      {PaymentModeType::card, true, "Initiating card reader", "Ask the customer to tap their card on the phone.", false,
       "TapOnPhoneConfirm"},
      {PaymentModeType::card, false, "Card", "Please proceed to accept card payments.", false,
       "cashReceivedIllustration"},
      {PaymentModeType::smsPay, false, "SMS Pay", "Verify the phone number you intend to use for the payment request.",
       true, nullptr},
      {PaymentModeType::cash, true, "Cash", "Confirm if the cash was collected from the customer.", false,
       "cashReceivedIllustration"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    auto popup = open(c.mode, "9876543210", c.tapOnPhone);
    EXPECT_EQ(popup->titleLbl->text(), c.title);
    EXPECT_EQ(popup->subtitleLbl->text(), c.subtitle);
    EXPECT_EQ(popup->mobileNoTF->hidden, !c.fieldShown);
    EXPECT_EQ(popup->cashReceivedIcon->hidden, c.fieldShown);
    // The SMS Pay case has no illustration to check, because its icon is hidden.
    if (c.illustration) {
      EXPECT_EQ(popup->cashReceivedIcon->image->assetName, c.illustration);
    }
    // An unanimated dismiss followed by settle frees the root screen for the next case.
    popup->dismiss(false);
    settle();
  }
}

// With no mode, or with a mode the sheet does not handle, both labels stay empty and both the
// field and the icon stay visible.
TEST_F(CashAndSmsPayPopupTest, AnotherModeOrNoneLeavesTheLayoutAsItIs) {
  for (auto mode : {std::optional<PaymentModeType>{}, std::optional{PaymentModeType::upiCollect}}) {
    auto popup = open(mode);
    EXPECT_EQ(popup->titleLbl->text(), "");
    EXPECT_EQ(popup->subtitleLbl->text(), "");
    EXPECT_FALSE(popup->cashReceivedIcon->hidden);
    EXPECT_FALSE(popup->mobileNoTF->hidden);
    popup->dismiss(false);
    settle();
  }
}

// The passed number fills the field, and the terminal id appears in the "TID: " button. The sheet
// uses a radius of 30 on its top corners only and carries the black shadow listed below.
TEST_F(CashAndSmsPayPopupTest, ShowsTheNumberTheTerminalAndTheSheetLook) {
  auto popup = open(PaymentModeType::smsPay, "98765");
  EXPECT_EQ(field(*popup).text, "98765");
  EXPECT_EQ(field(*popup).keyboardType, KeyboardType::numberPad);
  EXPECT_EQ(field(*popup).placeholder, "Mobile number");
  EXPECT_EQ(field(*popup).textColor, kFieldGrey);
  EXPECT_EQ(popup->mobileNoTF->textLabel->text(), " Mobile number ");
  EXPECT_EQ(popup->mobileNoTF->borderColor, kFieldGrey);
  EXPECT_EQ(popup->tidBtn->title(), "TID: T1001");
  EXPECT_EQ(popup->tidBtn->image->assetName, "calendarDropDownIcon");
  EXPECT_EQ(popup->confirmBtn->title(), "Confirm");
  EXPECT_EQ(popup->confirmBtn->backgroundImageColor, kGreen);

  auto& sheet = *popup->containerView;
  EXPECT_EQ(sheet.backgroundColor, Color::white());
  EXPECT_EQ(sheet.cornerRadius, 30);
  EXPECT_EQ(sheet.maskedCorners, unsigned{minXMinYCorner | maxXMinYCorner});
  EXPECT_EQ(sheet.shadow, (Shadow{Color::black(), 0.2, 5, {0, -5}}));
}

// Typing eleven digits keeps only the first ten. Once the field is full, an insertion is refused,
// but replacing a one-character range is taken because the length stays at ten.
TEST_F(CashAndSmsPayPopupTest, TheNumberTakesTenCharactersAtMost) {
  auto popup = open(PaymentModeType::smsPay, "");
  typeInto(field(*popup), "98765432109");
  EXPECT_EQ(field(*popup).text, "9876543210");
  EXPECT_FALSE(field(*popup).offerEdit({0, 0}, "1"));
  EXPECT_TRUE(field(*popup).offerEdit({0, 1}, "8"));  // a replacement that keeps ten is taken
}

// Only in SMS Pay does ending an edit restyle Confirm. Unthemed, it is grey below ten characters
// and green at ten; themed, a short or empty number gets the theme's disabledColor. Cash, or no
// mode at all, keeps it green. The button stays enabled in every case.
TEST_F(CashAndSmsPayPopupTest, LeavingTheNumberSetsTheConfirmLookInSmsPayOnly) {
  struct Case {
    std::optional<PaymentModeType> mode;
    bool themed;
    const char* typed;
    Color look;
  };
  const Color themedGrey = AppColors{}.disabledColor;
  const Case cases[] = {
      {PaymentModeType::smsPay, false, "98765", kGrey},
      {PaymentModeType::smsPay, false, "9876543210", kGreen},
      {PaymentModeType::smsPay, true, "98765", themedGrey},
      {PaymentModeType::smsPay, true, "", themedGrey},
      {PaymentModeType::cash, false, "98765", kGreen},
      {std::nullopt, true, "98765", kGreen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.themed ? " themed" : ""));
    // Each case sets or clears the shared theme before its popup is opened.
    KassioState::shared().appColors = c.themed ? std::optional<AppColors>{AppColors{}} : std::optional<AppColors>{};
    auto popup = open(c.mode, "");
    typeInto(field(*popup), c.typed);
    EXPECT_EQ(popup->confirmBtn->backgroundImageColor, c.look);
    EXPECT_TRUE(popup->confirmBtn->enabled);
    popup->dismiss(false);
    settle();
  }
}

// Nine digits still reach the completion. The completion runs only after the dismissal has been
// processed by settle.
TEST_F(CashAndSmsPayPopupTest, ConfirmHandsOverTheNumberInSmsPayEvenWhenItLooksInactive) {
  auto popup = open(PaymentModeType::smsPay, "");
  typeInto(field(*popup), "987654321");
  popup->confirmBtn->tap();
  EXPECT_THAT(calls, IsEmpty());  // only once the sheet has gone
  settle();
  EXPECT_THAT(calls, ElementsAre("completion:987654321"));
  EXPECT_EQ(root->presentedScreen(), nullptr);
}

// For cash and card, the completion receives an empty string even when a full number was passed
// in.
TEST_F(CashAndSmsPayPopupTest, ConfirmInAnotherModeHandsOverNothing) {
  for (auto mode : {PaymentModeType::cash, PaymentModeType::card}) {
    calls.clear();
    auto popup = open(mode, "9876543210");
    popup->confirmBtn->tap();
    settle();
    EXPECT_THAT(calls, ElementsAre("completion:"));
  }
}

// Back, reached through the "backBtnAction:" selector, and the TID button each dismiss the popup,
// then log "close" and "tid" in that order. A popup made without closures still dismisses on
// Confirm.
TEST_F(CashAndSmsPayPopupTest, BackAndTerminalButtonsCloseThenCallTheirClosures) {
  auto popup = open(PaymentModeType::cash);
  EXPECT_TRUE(popup->performAction("backBtnAction:", nullptr));
  settle();
  popup = open(PaymentModeType::cash);
  popup->tidBtn->tap();
  settle();
  EXPECT_THAT(calls, ElementsAre("close", "tid"));
  EXPECT_EQ(root->presentedScreen(), nullptr);

  // Without closures the buttons only close.
  auto bare = CashAndSmsPayPopupVC::make("", "T1", PaymentModeType::smsPay);
  present(bare);
  bare->confirmBtn->tap();
  settle();
  EXPECT_EQ(root->presentedScreen(), nullptr);
}

}  // namespace
}  // namespace kassio
