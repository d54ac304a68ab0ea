/*
 * Tests the help screen that shows a chosen payment mode as a paged list of illustrated steps. The
 * fixture presents each screen from a plain root screen on a virtual host and drains the run loop,
 * so presentation and layout have finished before any check. Its helpers read a row back as a step
 * cell and report the asset name of that cell's picture. Tests call theme() to put a default look
 * into the shared KassioState; tests that skip it see the unthemed placeholders. The tests cover
 * headings and step counts per mode, the themed and unthemed cell look, bold runs in step text,
 * card sizes, the page indicator, corner rounding and closing.
 */
#include "kassio/paylater/PaymentModesInfoVC.h"

#include <gtest/gtest.h>

#include "host/VirtualHost.h"
#include "kassio/entry/KassioState.h"
#include "kassio/paylater/LabelHeight.h"

namespace kassio {
namespace {

using namespace platform;
using Cell = PaymentModesInfoCollectionViewCell;

class ModeInfoTest : public ::testing::Test {
 protected:
  // The presenter becomes the window's root before any test runs, so open() always has a screen to
  // present from.
  ModeInfoTest() { device.window()->setRootScreen(presenter); }

  // Default AppColors and AppFont make the screen take the themed heading, icon and cell look.
  // Without them the heading keeps the "CARD" placeholder.
  void theme() {
    KassioState::shared().appColors = AppColors{};
    KassioState::shared().appFont = AppFont{};
  }
  // The screen is presented animated, and runDue then runs the work that is due, so the caller
  // sees a fully set-up screen with its outlets filled.
  std::shared_ptr<PaymentModesInfoVC> open(std::optional<PaymentModeType> mode) {
    auto screen = PaymentModesInfoVC::make({.paymentModeType = mode});
    presenter->present(screen, true);
    device.loop()->runDue();
    return screen;
  }
  // rows().at throws on a missing row, and dynamic_cast to a reference throws if the row is not a
  // Cell, so an unexpected layout fails the test instead of reading bad memory.
  static Cell& step(const PaymentModesInfoVC& screen, std::size_t row) {
    return dynamic_cast<Cell&>(*screen.collectionView->rows().at(row));
  }
  // Returns nullopt when the cell has no image at all, so a missing picture can be compared
  // directly against std::nullopt.
  static std::optional<std::string> imageOf(const PaymentModesInfoVC& screen, std::size_t row) {
    const auto& image = step(screen, row).imageView->image;
    return image ? std::optional(image->assetName) : std::nullopt;
  }

  host::VirtualHost device;
  std::shared_ptr<Screen> presenter = std::make_shared<Screen>();
};

// Each case pins the heading, the icon asset, the step count and the first picture; tapToPhone
// keeps the "CARD" heading with no icon even when themed. The first step's text is checked against
// infoSteps(mode)[0], which ties the cells to the step table.
TEST_F(ModeInfoTest, EachModeShowsItsHeadingAndAPagePerStep) {
  theme();
  struct Case {
    PaymentModeType mode;
    const char* title;
    std::optional<std::string> icon;
    std::size_t steps;
    const char* firstImage;
  };
  const Case cases[] = {
      {PaymentModeType::card, "Card Payments", "cardMode", 4, "cardInfo1"},
      {PaymentModeType::bharatQr, "Bharat QR", "bhart", 4, "BQR1"},
      {PaymentModeType::upiCollect, "UPI Collect", "upiCollectMode", 4, "BHIMUPI1"},
      {PaymentModeType::cash, "Cash", "cashMode", 3, "Cash1"},
      {PaymentModeType::smsPay, "SMS Pay", "smsPayMode", 5, "SMSPAY1"},
      {PaymentModeType::payLater, "Pay Later", "payLaterMode", 4, "PAYLATER1"},
      {PaymentModeType::tapToPhone, "CARD", std::nullopt, 4, "cardInfo1"},
  };
  for (const auto& c : cases) {
    // Labels every failure inside the loop with the case's title.
    SCOPED_TRACE(c.title);
    auto screen = open(c.mode);
    EXPECT_EQ(screen->titleLabel->text(), c.title);
    EXPECT_EQ(screen->titleLabel->font, (Font{"Inter-SemiBold", 16}));
    EXPECT_EQ(screen->titleLabel->textAlignment, TextAlignment::center);
    const auto& icon = screen->paymentModesIcon->image;
    EXPECT_EQ(icon ? std::optional(icon->assetName) : std::nullopt, c.icon);
    // This is an ASSERT, so the row-0 lookups below never run against a list with too few rows.
    ASSERT_EQ(screen->collectionView->rows().size(), c.steps);
    EXPECT_EQ(screen->pageIndicatorView->numberOfPages, static_cast<int>(c.steps));
    EXPECT_EQ(imageOf(*screen, 0), c.firstImage);
    EXPECT_EQ(step(*screen, 0).infoTextLabel->attributedText()->string(), infoSteps(c.mode)[0].text);
    // Closing and draining the loop between cases frees the presenter, so the next open() can
    // present again. The final check confirms the close really dismissed the screen.
    screen->closeButtonTapped();
    device.loop()->runDue();
    EXPECT_EQ(presenter->presentedScreen(), nullptr);
  }
}

// The fourth UPI Collect step reuses the second step's picture instead of having one of its own.
TEST_F(ModeInfoTest, UpiCollectShowsItsSecondPictureTwice) {
  auto screen = open(PaymentModeType::upiCollect);
  EXPECT_EQ(imageOf(*screen, 1), "BHIMUPI2");
  EXPECT_EQ(imageOf(*screen, 3), "BHIMUPI2");
}

// Both EMI modes yield a single placeholder step whose picture lookup finds no asset, so the
// cell's image stays empty. Even with a theme set, the heading stays "CARD" and no icon appears.
TEST_F(ModeInfoTest, EmiPlansShowOnePlaceholderStepWithoutAPicture) {
  theme();
  for (auto mode : {PaymentModeType::emi, PaymentModeType::emiPlans}) {
    auto screen = open(mode);
    ASSERT_EQ(screen->collectionView->rows().size(), 1u);
    EXPECT_EQ(step(*screen, 0).infoTextLabel->attributedText()->string(), "String");
    EXPECT_EQ(imageOf(*screen, 0), std::nullopt);  // no such picture
    EXPECT_EQ(screen->titleLabel->text(), "CARD");
    EXPECT_FALSE(screen->paymentModesIcon->image);
    screen->closeButtonTapped();
    device.loop()->runDue();
  }
}

// With no theme, SMS Pay still gets all five steps, but the heading keeps its placeholder and no
// icon is set.
TEST_F(ModeInfoTest, WithoutAThemeTheHeadingStaysThePlaceholder) {
  auto screen = open(PaymentModeType::smsPay);
  EXPECT_EQ(screen->titleLabel->text(), "CARD");
  EXPECT_FALSE(screen->paymentModesIcon->image);
  EXPECT_EQ(screen->collectionView->rows().size(), 5u);
  // The cells keep their own look.
  EXPECT_EQ(step(*screen, 0).infoTextLabel->font, (Font{"OpenSans-Regular", 14}));
}

// With the theme, the step label switches to Inter-Regular 16 in the theme's primary text colour,
// with unlimited lines and left alignment. Row 2 is the last of the three cash steps.
TEST_F(ModeInfoTest, ThemedCellsTakeTheThemesLook) {
  theme();
  auto screen = open(PaymentModeType::cash);
  const auto& label = *step(*screen, 2).infoTextLabel;
  EXPECT_EQ(label.font, (Font{"Inter-Regular", 16}));
  EXPECT_EQ(label.textColor, AppColors{}.textColor.primaryColor);
  EXPECT_EQ(label.numberOfLines, 0);
  EXPECT_EQ(label.textAlignment, TextAlignment::left);
}

// The first Bharat QR step splits into three runs around the phrase, and only the middle run
// carries a font. Every other row is a single run with no font of its own.
TEST_F(ModeInfoTest, BharatQrPaymentsIsSetInBold) {
  auto screen = open(PaymentModeType::bharatQr);
  const Font bold{"OpenSans-Bold", 16};
  const auto& first = *step(*screen, 0).infoTextLabel->attributedText();
  ASSERT_EQ(first.runs.size(), 3u);
  EXPECT_EQ(first.runs[0], TextRun{"• Tap here to accept "});
  EXPECT_EQ(first.runs[1], (TextRun{"Bharat QR payments", bold}));
  EXPECT_EQ(first.runs[2], TextRun{" and experience easy transaction in few steps."});
  for (std::size_t row = 1; row < 4; ++row) {
    const auto& text = *step(*screen, row).infoTextLabel->attributedText();
    ASSERT_EQ(text.runs.size(), 1u) << row;
    EXPECT_FALSE(text.runs[0].font);
  }
  // Only the first occurrence, wherever it stands.
  const auto twice = PaymentModesInfoCollectionViewManager::stepText("Bharat QR payments, Bharat QR payments");
  ASSERT_EQ(twice.runs.size(), 2u);
  EXPECT_EQ(twice.runs[0], (TextRun{"Bharat QR payments", bold}));
  EXPECT_EQ(twice.runs[1], TextRun{", Bharat QR payments"});
}

// A card measures the list width minus 10 across, and its height is the label height plus 240. If
// the short text measures h, its card is (width, h + 240), and the long card is taller by exactly
// the difference between the two measured heights.
TEST_F(ModeInfoTest, ALongerStepMakesItsCardTallerByItsTextHeight) {
  auto screen = open(PaymentModeType::smsPay);
  const auto& list = *screen->collectionView;
  // Uses the same width that sizeForItem is expected to return, so the measured label heights
  // match its own measurement.
  const double width = list.frame.size.width - 10;
  const Font font{"OpenSans-Regular", 14};
  const InfoStep shortStep{"Collect cash.", "Cash3"};
  const InfoStep longStep{"Enter the customer's mobile no and transaction amount. Enter the reference/invoice number "
                          "for easy recon. You can enter the details of transaction in description for your reference.",
                          "Cash2"};
  const double shortHeight = labelHeight(shortStep.text, font, width);
  const double longHeight = labelHeight(longStep.text, font, width);
  EXPECT_GT(shortHeight, 0);
  // The long text must wrap to well over the short text's height, so the height difference checked
  // below is a real one.
  EXPECT_GT(longHeight, 2 * shortHeight);  // several lines
  const auto shortCard = PaymentModesInfoCollectionViewManager::sizeForItem(list, shortStep);
  const auto longCard = PaymentModesInfoCollectionViewManager::sizeForItem(list, longStep);
  EXPECT_EQ(shortCard, (Size{width, shortHeight + 240}));
  EXPECT_EQ(longCard.height - shortCard.height, longHeight - shortHeight);
  // The shown cards have those sizes.
  const auto steps = infoSteps(PaymentModeType::smsPay);
  // The last SMS Pay row laid out on screen has the size that the same sizing call gives for that
  // step.
  EXPECT_EQ(step(*screen, 4).frame.size, PaymentModesInfoCollectionViewManager::sizeForItem(list, steps[4]));
}

// scrollToPage moves the indicator forward, further forward and back to 0.
TEST_F(ModeInfoTest, SwipingMovesThePageControl) {
  auto screen = open(PaymentModeType::smsPay);
  for (int page : {2, 4, 0}) {
    screen->collectionView->scrollToPage(page);
    EXPECT_EQ(screen->pageIndicatorView->currentPage, page);
  }
  auto& list = *screen->collectionView;
  list.contentOffset = {list.frame.size.width * 2.5, 0};  // halves round away from zero
  // The manager's deceleration callback is called by hand after the offset is set, and it turns an
  // offset of 2.5 widths into page 3.
  screen->collectionViewManager()->didEndDecelerating(list);
  EXPECT_EQ(screen->pageIndicatorView->currentPage, 3);
}

// Only the two min-Y corners are masked, so the radius of 20 applies to the top edge alone.
TEST_F(ModeInfoTest, TopCornersOnlyAreRounded) {
  auto screen = open(PaymentModeType::cash);
  EXPECT_EQ(screen->containerView->cornerRadius, 20);
  EXPECT_EQ(screen->containerView->maskedCorners, unsigned{minXMinYCorner | maxXMinYCorner});
}

// A card opened without a mode has nothing to explain: no steps, and it still closes.
TEST_F(ModeInfoTest, WithoutAModeThereAreNoSteps) {
  // Even with a theme set, a screen without a mode keeps the placeholder heading. Scrolling to
  // page 1 of the empty list leaves the indicator at 0.
  theme();
  auto screen = open(std::nullopt);
  EXPECT_TRUE(screen->collectionView->rows().empty());
  EXPECT_EQ(screen->pageIndicatorView->numberOfPages, 0);
  EXPECT_EQ(screen->titleLabel->text(), "CARD");
  screen->collectionView->scrollToPage(1);
  EXPECT_EQ(screen->pageIndicatorView->currentPage, 0);
  screen->closeButtonTapped();
  device.loop()->runDue();
  EXPECT_EQ(presenter->presentedScreen(), nullptr);
}

}  // namespace
}  // namespace kassio
