/*
 * Checks PaylaterIntroductionVC presented over a plain screen. It has five fixed pages of text and
 * pictures, and a page control that only follows the carousel. Its button reads DONE on the last
 * page and closes the screen either way, and placeholder items arrive on a timer without changing
 * the pages. It also checks how a scroll offset becomes a page, and that the screen and its
 * manager are freed once closed.
 */
#include "kassio/paylater/PaylaterIntroductionVC.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/VirtualHost.h"
#include "kassio/paylater/PaylaterIntroCollectionViewCell.h"

namespace kassio {
namespace {

using namespace platform;
using Manager = PaylaterIntroductionCollectionViewManager;

// The introduction presented over a plain screen, as the pay-later details present it.
class IntroductionTest : public ::testing::Test {
 protected:
  // The language goes to the virtual host. Every test here uses the default "en", so the English
  // page texts are expected.
  explicit IntroductionTest(std::string language = "en") : device({.language = std::move(language)}) {
    device.window()->setRootScreen(presenter);
    presenter->present(intro, true);
    // Running due work lets the animated presentation finish before each test starts.
    device.loop()->runDue();
  }

  std::string pageText(std::size_t row) const {
    auto& cell = dynamic_cast<PaylaterIntroCollectionViewCell&>(*intro->collectionView->rows().at(row));
    return cell.textLabel->text();
  }
  void swipe(int page) {
    intro->collectionView->scrollToPage(page);
    device.loop()->runDue();
  }

  host::VirtualHost device;
  std::shared_ptr<Screen> presenter = std::make_shared<Screen>();
  std::shared_ptr<PaylaterIntroductionVC> intro = PaylaterIntroductionVC::make();
};

TEST_F(IntroductionTest, OpensOnTheFirstOfFivePagesWithSkip) {
  const auto& pages = intro->collectionView->rows();
  // The five rows exist while the manager's items are still empty, so the rows do not depend on
  // items.
  ASSERT_EQ(pages.size(), 5u);  // before the placeholders arrive
  EXPECT_TRUE(intro->collectionViewManager()->items.empty());
  const std::pair<const char*, const char*> expected[] = {
      {"We are introducing a new feature:\nPay Later\n\nKeep track of all the payments and settle them later.", "pl1"},
      {"Just click on the pay later payment mode and record the payment details.", "pl2"},
      {"You can see the pay later transactions for the day in the transactions tab.", "pl3"},
      {"Scroll down on the dashboard and you can see all the pay later customers.", "pl4"},
      {"Settle the complete or partial pay later amount of the customer using the other payment modes.", "pl5"},
  };
  for (std::size_t row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    auto& cell = dynamic_cast<PaylaterIntroCollectionViewCell&>(*pages[row]);
    EXPECT_EQ(cell.textLabel->text(), expected[row].first);
    ASSERT_TRUE(cell.imageView->image);
    EXPECT_EQ(cell.imageView->image->assetName, expected[row].second);
  }

  EXPECT_TRUE(intro->collectionView->isPagingEnabled);
  EXPECT_EQ(intro->customPageControl->numberOfPages, 5);
  EXPECT_EQ(intro->customPageControl->currentPage, 0);
  EXPECT_EQ(intro->customPageControl->selectedImage, Image::named("pageControlIndicatorSelected"));
  EXPECT_EQ(intro->customPageControl->unselectedImage, Image::named("pageControlIndicatorUnselected"));
  EXPECT_EQ(intro->skipButton->title(), "Skip");
  EXPECT_EQ(intro->containerView->cornerRadius, 20);
  EXPECT_TRUE(intro->containerView->clipsToBounds);

  // Each page is the carousel less ten points each way.
  const auto& carousel = intro->collectionView->frame.size;
  EXPECT_EQ(pages[0]->frame.size, (Size{carousel.width - 10, carousel.height - 10}));
}

TEST_F(IntroductionTest, PlaceholdersArriveAThirdOfASecondLaterAndThePagesStay) {
  // Items are still empty at 0.32 s and filled by 0.33 s, so the timer fires between the two.
  device.loop()->advance(0.32);
  EXPECT_TRUE(intro->collectionViewManager()->items.empty());
  device.loop()->advance(0.01);
  // The placeholders are five empty strings, yet the page texts stay and every cell is fully
  // opaque.
  EXPECT_EQ(intro->collectionViewManager()->items, std::vector<std::string>(5));
  ASSERT_EQ(intro->collectionView->rows().size(), 5u);
  EXPECT_EQ(pageText(4), "Settle the complete or partial pay later amount of the customer using the other payment modes.");
  for (const auto& cell : intro->collectionView->rows()) EXPECT_EQ(cell->alpha, 1);
}

TEST_F(IntroductionTest, ButtonReadsDoneOnlyOnTheLastPage) {
  // Going from the last page back to 3 and then to 0 checks that DONE turns back into Skip.
  const std::pair<int, const char*> swipes[] = {{1, "Skip"}, {4, "DONE"}, {3, "Skip"}, {4, "DONE"}, {0, "Skip"}};
  for (const auto& [page, title] : swipes) {
    SCOPED_TRACE(page);
    swipe(page);
    EXPECT_EQ(intro->customPageControl->currentPage, page);
    EXPECT_EQ(intro->skipButton->title(), title);
  }
}

// The page is the offset over the width, rounded to the nearest page and kept on the carousel.
TEST_F(IntroductionTest, RestsOnTheNearestPageWhateverTheOffset) {
  auto& carousel = *intro->collectionView;
  auto& manager = *intro->collectionViewManager();
  const double width = carousel.frame.size.width;
  const std::pair<double, int> offsets[] = {
      {0, 0}, {width * 1.49, 1}, {width * 1.5, 2}, {width * 3.7, 4}, {width * 9, 4}, {-width, 0}, {NAN, 0},
  };
  for (const auto& [offset, page] : offsets) {
    SCOPED_TRACE(offset);
    carousel.contentOffset = {offset, 0};
    // The offset is divided by the width and rounded to the nearest page, with a half going up:
    // 1.49 widths gives page 1, 1.5 gives 2 and 3.7 gives 4. Nine widths and minus one width are
    // kept within pages 0 to 4, and NaN lands on 0.
    manager.didEndDecelerating(carousel);
    EXPECT_EQ(intro->customPageControl->currentPage, page);
    EXPECT_EQ(intro->currentPage, page);
  }
  // A carousel not laid out yet has no pages to rest on but the first.
  carousel.frame.size.width = 0;
  carousel.contentOffset = {300, 0};
  manager.didEndDecelerating(carousel);
  // A zero width gives page 0 whatever the offset, here 300.
  EXPECT_EQ(intro->customPageControl->currentPage, 0);
}

TEST_F(IntroductionTest, PageIndicatorOnlyFollows) {
  swipe(2);
  EXPECT_FALSE(intro->customPageControl->acceptsTouches());
  intro->customPageControl->tap();
  // Tapping the indicator moves neither it nor the carousel off page 2.
  EXPECT_EQ(intro->customPageControl->currentPage, 2);
  EXPECT_EQ(intro->collectionView->currentPage(), 2);
}

TEST_F(IntroductionTest, SkipAndDoneCloseTheIntroduction) {
  // On the first page the button reads Skip, and on the fifth, DONE; both dismiss.
  intro->skipButton->tap();
  device.loop()->runDue();
  EXPECT_EQ(presenter->presentedScreen(), nullptr);

  // A second introduction is presented to check the button on its last page.
  auto again = PaylaterIntroductionVC::make();
  presenter->present(again, true);
  device.loop()->runDue();
  again->collectionView->scrollToPage(4);
  again->skipButton->tap();
  device.loop()->runDue();
  EXPECT_EQ(presenter->presentedScreen(), nullptr);
}

TEST_F(IntroductionTest, AFreshPageReadsAsTheLastUntilFilled) {
  PaylaterIntroCollectionViewCell cell;
  cell.loadIfNeeded();
  // Before any item fills it, a fresh cell already shows the last page's text.
  EXPECT_EQ(cell.textLabel->text(), Manager::pages().back().text);
}

// The carousel and its timer hold the screen weakly: closing it early leaves nothing behind.
TEST_F(IntroductionTest, ClosedBeforeThePlaceholdersArriveNothingRuns) {
  std::weak_ptr<PaylaterIntroductionVC> closed = intro;
  std::weak_ptr<Manager> manager = intro->collectionViewManager();
  intro->skipButton->tap();
  device.loop()->runDue();
  // Dropping the test's own pointer frees both, so nothing else was keeping them.
  intro.reset();
  EXPECT_TRUE(closed.expired());
  EXPECT_TRUE(manager.expired());
  // Advancing past the placeholder timer then finds nothing to run on the freed screen.
  device.loop()->advance(1);
}

}  // namespace
}  // namespace kassio
