/*
 * Tests the preview popup that shows an optional title and message, and checks that both of its
 * buttons remove it whether it was presented or pushed.
 */
#include "kassio/payment/PreviewPopupVC.h"

#include <gtest/gtest.h>

#include "kassio/platform/ui/NavigationController.h"
#include "payment/PopupTestSupport.h"

namespace kassio {
namespace {

using namespace platform;

using PreviewPopupTest = PopupTest;

// An absent title or text shows as an empty label, and the fonts, top-corner rounding and shadow
// are the same in both cases.
TEST_F(PreviewPopupTest, ShowsTheTitleAndTextOrEmptyLabelsForAbsentOnes) {
  struct Case {
    std::optional<std::string> title, text;
  };
  const Case cases[] = {{"SMS Preview", "Asha Stores has requested payment of Rs. 1,250.00"},
                        {std::nullopt, std::nullopt}};
  for (const auto& c : cases) {
    auto popup = PreviewPopupVC::make(c.title, c.text);
    present(popup);
    EXPECT_EQ(popup->vcTitleLabel->text(), c.title.value_or(""));
    EXPECT_EQ(popup->descLabel->text(), c.text.value_or(""));
    EXPECT_EQ(popup->vcTitleLabel->font, (Font{"Lato-Regular", 14}));
    EXPECT_EQ(popup->descLabel->font, (Font{"Lato-Medium", 14}));
    EXPECT_EQ(popup->containerBgView->cornerRadius, 20);
    EXPECT_EQ(popup->containerBgView->maskedCorners, unsigned{minXMinYCorner | maxXMinYCorner});
    EXPECT_EQ(popup->containerBgView->shadow, (Shadow{Color::black(), 0.3, 3, {0, 0}}));
    popup->dismiss(false);
    settle();
  }
}

// Buttons are looked up by element name; when the popup is presented modally, either one dismisses
// it.
TEST_F(PreviewPopupTest, BothButtonsDismissAPresentedPopup) {
  for (const char* button : {"backButton", "goBackButton"}) {
    auto popup = PreviewPopupVC::make("Link Preview", "text");
    present(popup);
    popup->element(button)->tap();
    settle();
    EXPECT_EQ(root->presentedScreen(), nullptr) << button;
  }
}

// When the popup is pushed onto a navigation stack instead, each button pops the stack back to its
// one root screen and leaves nothing presented.
TEST_F(PreviewPopupTest, BothButtonsPopAPopupOnANavigationStack) {
  auto stack = std::make_shared<NavigationController>(std::make_shared<Screen>());
  device.window()->setRootScreen(stack);
  for (const char* button : {"backButton", "goBackButton"}) {
    auto popup = PreviewPopupVC::make("SMS Preview", "text");
    stack->pushViewController(popup, false);
    settle();
    popup->element(button)->tap();
    settle();
    EXPECT_EQ(stack->viewControllers().size(), 1u) << button;
    EXPECT_EQ(stack->presentedScreen(), nullptr);
  }
}

}  // namespace
}  // namespace kassio
