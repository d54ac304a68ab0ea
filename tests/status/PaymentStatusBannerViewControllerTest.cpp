/*
 * Checks the offer-redemption panel that KassioManager builds for a redemption id. On load, the
 * panel asks the backend for that redemption's data. From the first entry of the answer's data
 * array it fills the amounts, the offer name and, when both are given, the colours. The fixture
 * queues a JSON reply before building the panel, sets the panel as the window's root and runs the
 * device loop so request and reply complete. Cases cover undecodable, empty and missing answers, a
 * panel released before its reply, and a missing network manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "host/VirtualHost.h"
#include "kassio/entry/KassioManager.h"
#include "kassio/entry/KassioState.h"
#include "kassio/status/PaymentStatusBannerViewController.h"

namespace kassio {
namespace {

using Json = nlohmann::ordered_json;
using platform::Color;

// The panel made by the module's factory, shown in the window, with the backend's answer in.
class RedemptionPanelTest : public ::testing::Test {
 protected:
  std::shared_ptr<PaymentStatusBannerViewController> show(const std::optional<Json>& answer,
                                                          const std::string& redemptionId = "R-77") {
    // With nothing queued the request goes unanswered and the panel keeps its captions-only look.
    if (answer) device.backend()->replyJson(AuthCustomeCase::oarOfferRedemptionData, *answer);
    auto panel = KassioManager::getRedemptionBannerViewController(redemptionId);
    device.window()->setRootScreen(panel);
    device.loop()->runDue();
    return panel;
  }

  // Wraps one redemption object in the answer's envelope, with error set to false.
  static Json redemption(Json fields) { return {{"error", false}, {"data", Json::array({std::move(fields)})}}; }

  host::VirtualHost device;
};

struct Shown {
  std::string transactionCost, offerAmount, payableAmount, offerName;
};

struct AnswerCase {
  const char* name;
  std::optional<Json> answer;
  Shown shown;
};

TEST_F(RedemptionPanelTest, ShowsTheFirstRedemptionOfTheAnswer) {
  // What any unfilled panel shows: the offer line keeps its "Amount payable" caption and the other
  // value labels stay empty.
  const Shown captionsOnly{"", "Amount payable", "", ""};
  // Amounts arrive in hundredths, and transactionAmount is the payable part. Example: 90000 and
  // 10000 give $900.00 payable, "- $100.00" offer and a $1000.00 cost, their sum. Example: 12345.6
  // + 0.4 = 12346 gives a $123.46 cost, 0.004 rounds to $0.00 and 123.456 rounds to $123.46. Both
  // amounts are needed for any figure. A name alone still shows. An offerAmount given as a string
  // fails to decode, and only the first data entry is read.
  const AnswerCase cases[] = {
      {"amounts and name",
       redemption({{"offerName", "Weekend Feast"}, {"transactionAmount", 90000}, {"offerAmount", 10000}}),
       {"$1000.00", "- $100.00", "$900.00", "\"Weekend Feast\" offer applied"}},
      {"decimal paise",
       redemption({{"transactionAmount", 12345.6}, {"offerAmount", 0.4}}),
       {"$123.46", "- $0.00", "$123.46", ""}},
      {"only the name",
       redemption({{"offerName", "Flat 25 off"}}),
       {"", "Amount payable", "", "\"Flat 25 off\" offer applied"}},
      {"one amount only", redemption({{"transactionAmount", 90000}}), captionsOnly},
      {"two entries",
       Json{{"data", Json::array({{{"offerName", "First"}, {"transactionAmount", 100}, {"offerAmount", 50}},
                                  {{"offerName", "Second"}, {"transactionAmount", 900}, {"offerAmount", 100}}})}},
       {"$1.50", "- $0.50", "$1.00", "\"First\" offer applied"}},
      {"empty data", Json{{"error", false}, {"data", Json::array()}}, captionsOnly},
      {"error without data", Json{{"error", true}, {"message", "Redemption R-77 was not found"}}, captionsOnly},
      {"answer that does not decode", redemption({{"offerAmount", "100"}}), captionsOnly},
      {"no answer", std::nullopt, captionsOnly},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto panel = show(c.answer);
    // The two caption labels read the same in every case, whatever the answer.
    EXPECT_EQ(panel->lblTransactionCostText->text(), "Transaction cost");
    EXPECT_EQ(panel->lblPayableText->text(), "Amount paid");
    EXPECT_EQ(panel->lblTransactionCost->text(), c.shown.transactionCost);
    EXPECT_EQ(panel->lblOfferAmount->text(), c.shown.offerAmount);
    EXPECT_EQ(panel->lblPayableAmount->text(), c.shown.payableAmount);
    EXPECT_EQ(panel->lblOfferName->text(), c.shown.offerName);
  }
}

TEST_F(RedemptionPanelTest, AsksOnceForItsRedemptionAndNothingWithoutANetlane) {
  auto panel = show(std::nullopt, "R-9");
  // A single request, carrying the panel's own id, is made on load; the corner radii are also set
  // then.
  ASSERT_EQ(device.backend()->requests().size(), 1u);
  EXPECT_EQ(device.backend()->requests()[0], AuthCustome::oarOfferRedemptionData("R-9"));
  EXPECT_EQ(panel->view()->cornerRadius, 5);
  EXPECT_EQ(panel->viewBG->cornerRadius, 8);

  // A panel closed before its answer is neither kept alive nor called.
  device.backend()->replyJson(AuthCustomeCase::oarOfferRedemptionData, redemption({{"offerName", "Late"}}));
  auto closing = KassioManager::getRedemptionBannerViewController("R-10");
  device.window()->setRootScreen(closing);
  // The weak pointer observes without owning, so expiry can be checked once both the window and
  // the local pointer have let go, before the queued reply runs.
  std::weak_ptr<PaymentStatusBannerViewController> closed = closing;
  device.window()->setRootScreen(std::make_shared<platform::Screen>());
  closing.reset();
  device.loop()->runDue();
  EXPECT_TRUE(closed.expired());

  // With no network manager the panel sends nothing and falls back to captions only.
  KassioState::shared().networkManager = nullptr;
  device.backend()->clearRequests();
  auto offline = show(std::nullopt);
  EXPECT_TRUE(device.backend()->requests().empty());
  EXPECT_EQ(offline->lblOfferAmount->text(), "Amount payable");
}

TEST_F(RedemptionPanelTest, TakesTheOffersColoursWhenBothAreGiven) {
  const auto font = Color::fromHex("#8A4B00");
  auto banner = [](Json meta) { return Json{{"bannerMetaDetails", std::move(meta)}}; };
  auto panel = show(redemption({{"offerName", "Weekend Feast"},
                                {"transactionAmount", 100},
                                {"offerAmount", 10},
                                {"banner", banner({{"backgroundColor", "FFF4E5"}, {"fontColor", "#8A4B00"}})}}));
  EXPECT_EQ(panel->viewBG->backgroundColor, Color::fromHex("#FFF4E5"));
  for (const auto* label : {&panel->lblTransactionCostText, &panel->lblTransactionCost, &panel->lblOfferName,
                            &panel->lblOfferAmount, &panel->lblPayableText, &panel->lblPayableAmount})
    EXPECT_EQ((*label)->textColor, font) << label->name();

  // With one colour missing the panel keeps its own.
  auto plain = show(redemption({{"offerName", "Weekend Feast"}, {"banner", banner({{"backgroundColor", "FFF4E5"}})}}));
  // A panel with no answer serves as the reference for the layout's own colours.
  auto own = show(std::nullopt);
  EXPECT_EQ(plain->viewBG->backgroundColor, own->viewBG->backgroundColor);
  EXPECT_EQ(plain->lblOfferName->textColor, own->lblOfferName->textColor);
}

}  // namespace
}  // namespace kassio
