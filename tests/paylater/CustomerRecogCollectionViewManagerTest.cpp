/*
 * Checks CustomerRecogCollectionViewManager the way a payment screen embeds it. The screen owns
 * one manager and hands it its collection view when it loads. Each update with a LoyaltyResponse
 * fills two cards, for 30 and 90 days, reading "Spent", the amount, "in", the visits and "visits"
 * in the theme's regular font. It covers missing and unreadable fields, updates with no answer,
 * direct writes to data, taps, the look of a fresh card and a missing theme.
 */
#include "kassio/paylater/CustomerRecogCollectionViewManager.h"

#include <gtest/gtest.h>

#include "host/VirtualHost.h"
#include "kassio/dashboard/NumberExtensions.h"
#include "kassio/entry/KassioState.h"
#include "kassio/platform/json/Json.h"
#include "kassio/platform/ui/Screen.h"

namespace kassio {
namespace {

using namespace platform;

// A payment screen's corner that embeds the strip, as the details screens do: one presenter made
// on first use, set up with its list while loading.
class RecognitionHostScreen final : public Screen {
  KASSIO_SCREEN(RecognitionHostScreen)
 public:
  KASSIO_OUTLET(CollectionView, customerRecogCollectionView);
  // Made with the screen, so the manager exists before viewDidLoad hands it the view.
  std::shared_ptr<CustomerRecogCollectionViewManager> manager = std::make_shared<CustomerRecogCollectionViewManager>();

 protected:
  void loadView() override {
    Screen::loadView();
    add(customerRecogCollectionView);
  }
  // The outlet is weak, but loadView has already added it to the screen, so lock() finds it here.
  void viewDidLoad() override { manager->setUp(customerRecogCollectionView.lock()); }
};

class RecognitionTest : public ::testing::Test {
 protected:
  RecognitionTest() {
    // A default AppFont gives every run the Inter-Regular 12 font that expected builds. The last
    // test resets it.
    KassioState::shared().appFont = AppFont{};
    device.window()->setRootScreen(screen);
    device.loop()->runDue();
  }

  // Each case's JSON must decode, since the result is dereferenced.
  static LoyaltyResponse reply(const char* json) { return *decodeJson<LoyaltyResponse>(std::string(json)); }
  const std::vector<std::shared_ptr<View>>& cards() const { return screen->customerRecogCollectionView->rows(); }
  CustomerRecogCollectionViewCell& card(std::size_t row) const {
    return dynamic_cast<CustomerRecogCollectionViewCell&>(*cards().at(row));
  }
  // "Spent ", the amount, " in ", the visits, " visits", all in the theme's regular face at 12.
  static AttributedString expected(double amount, const std::string& visits) {
    const Font font{"Inter-Regular", 12};
    AttributedString text{{TextRun{"Spent ", font}}};
    // The amount's runs come from toCurrencyString with two decimals and the same font for each of
    // its three parts. So the comparison checks the manager's split into runs, not just the
    // characters.
    for (const auto& run : toCurrencyString(amount, "$", {font, font, font}, 2).runs) text.runs.push_back(run);
    text.runs.push_back(TextRun{" in ", font});
    text.runs.push_back(TextRun{visits, font});
    text.runs.push_back(TextRun{" visits", font});
    return text;
  }

  host::VirtualHost device;
  std::shared_ptr<RecognitionHostScreen> screen = std::make_shared<RecognitionHostScreen>();
};

TEST_F(RecognitionTest, NoCardsUntilAnAnswerArrives) {
  EXPECT_TRUE(cards().empty());
  screen->manager->update(std::nullopt);
  EXPECT_TRUE(cards().empty());
  EXPECT_FALSE(screen->manager->data);
}

TEST_F(RecognitionTest, ThirtyAndNinetyDayCardsFromTheAnswer) {
  struct Case {
    const char* json;
    double spend30;
    const char* count30;
    double spend90;
    const char* count90;
  };
  const Case cases[] = {
      {R"({"status":"Success","loyaltyDetail":{"customer":"old","count30":"4","spend30":"1500",
           "count90":"11","spend90":"48250.75"}})",
       1500, "4", 48250.75, "11"},
      // Each missing field falls back for its own card only.
      {R"({"status":"Success","loyaltyDetail":{"count30":"2","spend30":"99.9","spend90":"250.5"}})", 99.9, "2",
       250.5, "0"},
      {R"({"status":"Success","loyaltyDetail":{"count90":"7"}})", 0, "0", 0, "7"},
      // No detail at all: still two cards, both empty.
      {R"({"status":"Success"})", 0, "0", 0, "0"},
      // A spend that is no number counts as nothing spent.
      {R"({"loyaltyDetail":{"count30":"1","spend30":"1,500","count90":"3","spend90":"abc"}})", 0, "1", 0, "3"},
  };
  // A missing count reads as "0" and a missing or unreadable spend as 0, each for its own card
  // only. A reply with no status still fills both cards.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    screen->manager->update(reply(c.json));
    ASSERT_EQ(cards().size(), 2u);
    EXPECT_EQ(card(0).detailTextLabel->attributedText(), expected(c.spend30, c.count30));
    EXPECT_EQ(card(1).detailTextLabel->attributedText(), expected(c.spend90, c.count90));
    ASSERT_TRUE(card(0).iconImageView->image && card(1).iconImageView->image);
    EXPECT_EQ(card(0).iconImageView->image->assetName, "img3");
    EXPECT_EQ(card(1).iconImageView->image->assetName, "img9");
  }
  // After the last case the 90-day card, read as plain text, shows a space after the currency
  // sign, which is how toCurrencyString writes 0.
  EXPECT_EQ(card(1).detailTextLabel->attributedText()->string(), "Spent $ 0.00 in 3 visits");
}

TEST_F(RecognitionTest, AMissingAnswerKeepsTheCardsShown) {
  screen->manager->update(reply(R"({"loyaltyDetail":{"count30":"4","spend30":"1500"}})"));
  // An update with no answer leaves the earlier answer and its cards in place.
  screen->manager->update(std::nullopt);
  ASSERT_EQ(cards().size(), 2u);
  EXPECT_EQ(card(0).detailTextLabel->attributedText(), expected(1500, "4"));

  // Setting the answer directly only stores it: the cards change on the next reload.
  screen->manager->data = reply(R"({"loyaltyDetail":{"count30":"9","spend30":"10"}})");
  EXPECT_EQ(card(0).detailTextLabel->attributedText(), expected(1500, "4"));
  // reloadData makes the cards read the stored data again.
  screen->customerRecogCollectionView->reloadData();
  EXPECT_EQ(card(0).detailTextLabel->attributedText(), expected(10, "9"));
}

TEST_F(RecognitionTest, TappingACardChangesNothing) {
  screen->manager->update(reply(R"({"loyaltyDetail":{"count30":"4","spend30":"1500"}})"));
  const auto before = screen->manager->data;
  // The selection succeeds but leaves the data and the card text as they were.
  EXPECT_TRUE(screen->customerRecogCollectionView->selectRow(1));
  EXPECT_EQ(screen->manager->data, before);
  ASSERT_EQ(cards().size(), 2u);
  EXPECT_EQ(card(0).detailTextLabel->attributedText(), expected(1500, "4"));
}

TEST_F(RecognitionTest, AFreshCardIsOutlinedAndShowsTheSample) {
  CustomerRecogCollectionViewCell cell;
  cell.loadIfNeeded();
  EXPECT_EQ(cell.bgView->cornerRadius, 5);
  EXPECT_TRUE(cell.bgView->clipsToBounds);
  EXPECT_EQ(cell.bgView->borderWidth, 0.7);
  EXPECT_EQ(cell.bgView->borderColor, Color::fromHex("#787272"));
  // Before any answer a card shows fixed sample text in a 250 × 50 frame with a grey outline.
  EXPECT_EQ(cell.detailTextLabel->text(), "Spent $30,000 in 8 visits.");
  EXPECT_EQ(cell.frame.size, (Size{250, 50}));
}

TEST_F(RecognitionTest, WithoutTheThemeTheTextCarriesNoFont) {
  KassioState::shared().appFont.reset();
  screen->manager->update(reply(R"({"loyaltyDetail":{"count30":"4","spend30":"1500"}})"));
  // With appFont reset, every run, the currency parts included, has no font.
  for (const auto& run : card(0).detailTextLabel->attributedText()->runs) EXPECT_FALSE(run.font) << run.text;
}

}  // namespace
}  // namespace kassio
