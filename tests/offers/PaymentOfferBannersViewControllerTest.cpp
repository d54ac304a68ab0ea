/*
 * Checks the offer strip through the shared fixture. It covers how reloadData turns amount text
 * into whole paise for the offers request and how each card words its discount and takes its
 * colours. It covers how each offers answer changes the cards and the eligibility notification. It
 * also covers how picking, changing and re-picking an offer reach the host's completion before the
 * screens' notification, the banner picture going to the platform image loader, and a strip with
 * no network manager.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kassio/entry/KassioState.h"
#include "kassio/offers/PaymentOfferBannersViewController.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/ui/ImageLoader.h"
#include "offers/OfferStripFixture.h"

namespace kassio {
namespace {

using platform::Color;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(OfferStripTest, AsksForOffersWithTheAmountInWholePaise) {
  auto strip = open("abc");  // not a number the first time: 0
  ASSERT_EQ(device.backend()->requests().size(), 1u);
  EXPECT_EQ(device.backend()->requests()[0], AuthCustome::oarCustomOfferBannerInfoV1("9876543210", {"T1001"}, "0"));

  // Each text in turn, on the same strip: the paise sent, or none when nothing is sent.
  const std::pair<const char*, std::optional<const char*>> cases[] = {
      {"10.999", "1099"},  // truncated, not rounded
      {"19.99", "1998"},   // 1998.9999999999998 in double precision
      {"0.29", "28"},
      {"12x", "28"},  // not a number: the previous amount
      {"", "28"},
      {"1e3", "100000"},
      {"nan", std::nullopt},  // no amount a request can carry: nothing sent, previous amount kept
      {"-Infinity", std::nullopt},
      {"1e30", std::nullopt},
      {"1e400", std::nullopt},
      {"92233720368547758.08", std::nullopt},
      {"5 ", "100000"},
      {"-92233720368547758.08", "-9223372036854775808"},
  };
  // The cases run in order on one strip, because a text that is not a number, or an amount out of
  // range, keeps the amount of the case before. 92233720368547758.08 × 100 is 2^63, one past the
  // largest int64, so nothing is sent. Its negative is exactly the smallest int64 and is sent.
  for (const auto& [text, sent] : cases) {
    SCOPED_TRACE(text);
    device.backend()->clearRequests();
    strip->reloadData("9876543210", text, {"T1001", "T1002"});
    device.loop()->runDue();
    if (sent) {
      EXPECT_THAT(amountsAsked(), ElementsAre(*sent));
      // strip->amount holds the amount last sent. So "5 ", with its trailing space not a number,
      // leaves the 100000 that "1e3" set.
      EXPECT_EQ(strip->amount, std::stoll(*sent));
    } else {
      EXPECT_THAT(amountsAsked(), IsEmpty());
    }
  }
}

TEST_F(OfferStripTest, CardsSayWhatEachOfferTakesOff) {
  struct Case {
    const char* type;
    std::optional<std::int64_t> value, limit;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"PERCENT_DISCOUNT", 1000, {}, "10.0% off"},  // hundredths of a percent without a cap
      {"PERCENT_DISCOUNT", 1250, {}, "12.5% off"},
      {"PERCENT_DISCOUNT", 5, {}, "0.05% off"},
      {"PERCENT_DISCOUNT", 10, 5000, "10% off upto $50.00"},  // whole percent with a cap
      {"FLAT_DISCOUNT", 2550, {}, "Flat $25.50 off"},
      {"percent_discount", 1000, {}, "Flat $10.00 off"},  // any other type is flat
      {"FLAT_DISCOUNT", {}, {}, std::nullopt},
      {nullptr, 1000, {}, std::nullopt},
  };
  // Percent without a limit reads value as hundredths of a percent (1250 gives 12.5%). With a
  // limit it reads value as whole percent and the limit in cents (5000 gives $50.00). Only the
  // exact upper-case PERCENT_DISCOUNT counts as a percent, and a missing type or value gives no
  // text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.value_or("none"));
    EligibleOffer offer;
    offer.offerDetails = OfferDetails{c.type ? std::optional<std::string>(c.type) : std::nullopt, c.value, c.limit};
    EXPECT_EQ(PaymentOfferBannersCollectionViewManager::discountText(offer), c.text);
  }

  replyOffers(offersAnswer());
  auto strip = open();
  const auto& rows = strip->cvSmallBanner->rows();
  ASSERT_EQ(rows.size(), 2u);
  auto card = [&](std::size_t row) {
    return std::dynamic_pointer_cast<PaymentOfferBannersCollectionViewCell>(rows[row]);
  };
  EXPECT_EQ(card(0)->lblTitle->text(), "Weekend Feast");
  // Offer 701 has a limit, so its value 10 reads as whole percent with a $50.00 cap.
  EXPECT_EQ(card(0)->lblDesc->text(), "10% off upto $50.00");
  EXPECT_EQ(card(0)->containerView->backgroundColor, Color::fromHex("#FFF4E5"));  // "#" put in front
  EXPECT_EQ(card(0)->lblDesc->textColor, Color::fromHex("#8A4B00"));
  EXPECT_EQ(card(1)->lblDesc->text(), "Flat $25.00 off");
  // Offer 702 has no bannerDetails, so its card takes the strip's own colour and a one-point
  // border.
  EXPECT_EQ(card(1)->containerView->backgroundColor, Color::fromHex("#1D4776"));
  EXPECT_EQ(card(1)->containerView->borderWidth, 1);
  EXPECT_EQ(card(1)->frame.size, (platform::Size{177, 62}));
}

TEST_F(OfferStripTest, EachAnswerSaysWhetherAnyOfferApplies) {
  auto withOffers = [](Json offers) { return Json{{"data", {{"custId", 7}, {"eligibleOffers", std::move(offers)}}}}; };
  replyOffers(offersAnswer());
  auto strip = open();
  // customerID is the answer's numeric custId turned into text.
  EXPECT_EQ(strip->customerID, "4242");
  EXPECT_EQ(strip->cvSmallBanner->rows().size(), 2u);

  struct Case {
    const char* name;
    Json answer;
    std::vector<Heard> heard;
    std::size_t cards;
  };
  // The cases run in order on one strip. The "no list" and "no data" cases keep the two cards from
  // the "offers" case before them, and an answer without data sends no notification at all.
  const Case cases[] = {
      {"no offers", withOffers(Json::array()), {{"isEligibleOffer", 0, false, {}}}, 0},
      {"offers", offersAnswer(), {{"isEligibleOffer", 0, true, {}}}, 2},
      {"no list: the cards stay", Json{{"data", {{"custId", 7}}}}, {{"isEligibleOffer", 0, false, {}}}, 2},
      {"no data", Json{{"error", true}, {"message", "Invalid amount"}}, {}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    replyOffers(c.answer);
    strip->reloadData("9876543210", "200", {"T1001"});
    device.loop()->runDue();
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(strip->cvSmallBanner->rows().size(), c.cards);
  }
  // The last custId seen was 7, and the error answer carried none, so it was left unchanged.
  EXPECT_EQ(strip->customerID, "7");

  // Only the answer to the latest request counts.
  heard.clear();
  replyOffers(offersAnswer());
  replyOffers(withOffers(Json::array()));
  strip->reloadData("9876543210", "300", {"T1001"});
  strip->reloadData("9876543210", "100", {"T1001"});
  // Two reloads are pending before the loop runs, yet only one notification is heard and no cards
  // are left. So the offers from the earlier request never show.
  device.loop()->runDue();
  EXPECT_EQ(heard, (std::vector<Heard>{{"isEligibleOffer", 0, false, {}}}));
  EXPECT_TRUE(strip->cvSmallBanner->rows().empty());
}

TEST_F(OfferStripTest, PickingAndChangingAnOfferIsReportedToTheHostThenTheScreens) {
  replyOffers(offersAnswer());
  auto strip = open();
  const auto feast = offerOf(offersAnswer(), 0);
  EXPECT_TRUE(strip->viewBigBanner->hidden);
  heard.clear();

  ASSERT_TRUE(strip->cvSmallBanner->selectRow(0));
  // The host's completion comes before the screens' notification. The fixture always records false
  // as the completion's flag, while payableAmount carries isSelected as true.
  EXPECT_EQ(heard, (std::vector<Heard>{{"completion", 18000, false, feast}, {"payableAmount", 18000, true, feast}}));
  EXPECT_FALSE(strip->viewBigBanner->hidden);
  EXPECT_EQ(strip->lblOfferName->text(), "Weekend Feast");
  // The banner shows offerAmount 2000 as -$20.00 and amountPayable 18000 as $180.00, both counted
  // in hundredths.
  EXPECT_EQ(strip->lblDiscountedAmount->text(), "-$20.00");
  EXPECT_EQ(strip->lblPayableAmtTxt->text(), "Amount payable");
  EXPECT_EQ(strip->lblPayableAmount->text(), "$180.00");
  EXPECT_EQ(strip->viewBigBanner->backgroundColor, Color::fromHex("#FFF4E5"));
  EXPECT_EQ(strip->lblPayableAmount->textColor, Color::fromHex("#8A4B00"));
  EXPECT_EQ(strip->btnChangeOffer->title(), "Change Offer");
  ASSERT_TRUE(strip->btnChangeOffer->attributedTitle());
  EXPECT_TRUE(strip->btnChangeOffer->attributedTitle()->runs.at(0).underline);

  // The banner goes at once; the un-pick is reported when its transition has finished.
  heard.clear();
  strip->btnChangeOffer->tap();
  EXPECT_TRUE(strip->viewBigBanner->hidden);
  EXPECT_FALSE(strip->selectedOffer);
  device.loop()->advance(Strip::unselectDuration - 0.1);
  EXPECT_THAT(heard, IsEmpty());
  device.loop()->advance(0.1);
  // After the full unselectDuration both reports arrive, in the same order as for a pick, with 0
  // and no offer.
  EXPECT_EQ(heard, (std::vector<Heard>{{"completion", 0, false, {}}, {"payableAmount", 0, false, {}}}));
  EXPECT_FALSE(strip->viewSmallBanners->hidden);

  // The flat offer has no banner colours: the strip's own.
  ASSERT_TRUE(strip->cvSmallBanner->selectRow(1));
  EXPECT_EQ(strip->viewBigBanner->backgroundColor, Color::fromHex("#1D4776"));
  EXPECT_EQ(strip->lblPayableAmount->textColor, Color::white());
}

TEST_F(OfferStripTest, APickDuringTheChangeIsNotUndoneByIt) {
  replyOffers(offersAnswer());
  auto strip = open();
  ASSERT_TRUE(strip->cvSmallBanner->selectRow(0));
  strip->onChangeOfferClicked();
  device.loop()->advance(1);
  heard.clear();
  // Whether or not the un-pick's wait ran out during that second, the new pick stands. After a
  // further unselectDuration only the flat offer's two reports are heard, and the banner stays
  // shown.
  ASSERT_TRUE(strip->cvSmallBanner->selectRow(1));
  device.loop()->advance(Strip::unselectDuration);
  const auto flat = offerOf(offersAnswer(), 1);
  EXPECT_EQ(heard, (std::vector<Heard>{{"completion", 17500, false, flat}, {"payableAmount", 17500, true, flat}}));
  EXPECT_EQ(strip->selectedOffer, flat);
  EXPECT_FALSE(strip->viewBigBanner->hidden);
}

TEST_F(OfferStripTest, AnOfferWithoutAmountsShowsNoneOfAnotherOne) {
  auto answer = offersAnswer();
  answer["data"]["eligibleOffers"].push_back({{"offerId", 703}, {"offerName", "Mystery"}});
  replyOffers(answer);
  auto strip = open();
  ASSERT_TRUE(strip->cvSmallBanner->selectRow(0));
  heard.clear();
  ASSERT_TRUE(strip->cvSmallBanner->selectRow(2));
  const auto mystery = offerOf(answer, 2);
  // The added offer has no amountPayable, so 0 is reported as payable.
  EXPECT_EQ(heard, (std::vector<Heard>{{"completion", 0, false, mystery}, {"payableAmount", 0, true, mystery}}));
  EXPECT_EQ(strip->payableAmt, 0);
  EXPECT_EQ(strip->lblOfferName->text(), "Mystery");
  // With no amount the discount reads "- $0.00", with a space, unlike the "-$20.00" of an offer
  // that has one.
  EXPECT_EQ(strip->lblDiscountedAmount->text(), "- $0.00");
  EXPECT_EQ(strip->lblPayableAmount->text(), "");  // not the payable amount of the offer picked before
}

// Records the images asked for.
class RecordingImageLoader final : public platform::ImageLoader {
 public:
  // Stores the view and address instead of loading anything, keeping the order of the calls.
  void load(const std::shared_ptr<platform::ImageView>& view, const std::optional<std::string>& address) override {
    loads.emplace_back(view.get(), address);
  }
  std::vector<std::pair<platform::ImageView*, std::optional<std::string>>> loads;
};

TEST_F(OfferStripTest, PickedOfferShowsItsBannerPicture) {
  auto loader = std::make_shared<RecordingImageLoader>();
  // Installed on the current platform, so the strip's image requests are recorded here.
  platform::Platform::current().imageLoader = loader;
  replyOffers(offersAnswer());
  auto strip = open();
  strip->cvSmallBanner->selectRow(0);
  strip->cvSmallBanner->selectRow(1);  // no picture: the one before is cleared
  // imgBigBAnner is held weakly; locking it gives the view pointer that the recorded loads should
  // carry.
  auto* image = strip->imgBigBAnner.lock().get();
  EXPECT_THAT(
      loader->loads,
      ElementsAre(std::pair{image, std::optional<std::string>("https://cdn.kassio.example/offers/weekend-feast.png")},
                  std::pair{image, std::optional<std::string>()}));
}

TEST_F(OfferStripTest, WithoutANetlaneNothingIsAsked) {
  KassioState::shared().networkManager = nullptr;
  auto strip = open("250");
  strip->reloadData("9876543210", "300", {"T1001"});
  device.loop()->runDue();
  EXPECT_TRUE(device.backend()->requests().empty());
  // Without a network manager the amount from "300" is still kept as 30000 paise, though no
  // request carries it.
  EXPECT_EQ(strip->amount, 30000);
  std::optional<OARPaymentOfferRedeemApiVC::RedeemResult> redeemed;
  strip->redeemOfferApiCall("", "SMS Pay", "T1001", [&](auto result) { redeemed = result; });
  // The redeem answers an empty result at once, without the loop running.
  EXPECT_EQ(redeemed, OARPaymentOfferRedeemApiVC::RedeemResult{});
}

}  // namespace
}  // namespace kassio
