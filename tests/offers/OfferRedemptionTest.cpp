/*
 * Checks redeemOfferApiCall on the offer strip. Without a picked offer it answers an empty result
 * at once and sends nothing. With the first offer picked it sends one redeem request and maps each
 * reply to a result, plus a warning dialog for a refusal with a message. The redeem helper runs
 * the due loop work so the queued reply reaches the callback before the result is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kassio/platform/ui/Window.h"
#include "kassio/ui/VedavUzAlertViewControllerViewController.h"
#include "offers/OfferStripFixture.h"

namespace kassio {
namespace {

using Result = OARPaymentOfferRedeemApiVC::RedeemResult;

class OfferRedemptionTest : public OfferStripTest {
 protected:
  // Redeems on the strip; the result once the answers in have run, none while it has not come.
  std::optional<Result> redeem(Strip& strip, const std::string& custId = "ignored") {
    std::optional<Result> result;
    // The callback fills the local. If the loop run below never calls it, the empty optional
    // stands for no result.
    strip.redeemOfferApiCall(custId, "SMS Pay", "T1001", [&result](Result answer) { result = std::move(answer); });
    device.loop()->runDue();
    return result;
  }

  std::shared_ptr<VedavUzAlertViewControllerViewController> dialog() const {
    // Null unless the top-most screen is this alert type.
    return std::dynamic_pointer_cast<VedavUzAlertViewControllerViewController>(device.window()->topMostScreen());
  }
};

TEST_F(OfferRedemptionTest, WithoutAPickNothingIsRedeemed) {
  replyOffers(offersAnswer());
  auto strip = open();
  device.backend()->clearRequests();
  std::optional<Result> result;
  strip->redeemOfferApiCall("", "SMS Pay", "T1001", [&result](Result answer) { result = std::move(answer); });
  // The loop is not run here, so the empty result must come synchronously.
  EXPECT_EQ(result, Result{});  // at once
  EXPECT_TRUE(device.backend()->requests().empty());
}

TEST_F(OfferRedemptionTest, RedeemsThePickedOfferForTheLastCustomer) {
  struct Case {
    const char* name;
    std::optional<Json> answer;  // none: the call fails
    std::optional<Result> result;
    std::optional<std::string> alert;  // the warning's title
  };
  // Only an id together with transactionAmount gives a filled result, with both as strings. A
  // reply with an error message shows that message as the alert title, and a failed call gives no
  // result at all.
  const Case cases[] = {
      {"redeemed", Json{{"data", {{"id", 55}, {"transactionAmount", 18000}}}},
       Result{{"id", "55"}, {"tAmount", "18000"}}, std::nullopt},
      {"id without an amount", Json{{"data", {{"id", 55}}}}, Result{}, std::nullopt},
      {"declined", Json{{"error", true}, {"code", "422"}, {"message", "The offer does not apply to SMS Pay payments"}},
       Result{}, "The offer does not apply to SMS Pay payments"},
      {"refused without a message", Json{{"error", false}}, Result{}, std::nullopt},
      {"no answer", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    replyOffers(offersAnswer());
    auto strip = open();
    ASSERT_TRUE(strip->cvSmallBanner->selectRow(0));
    device.backend()->clearRequests();
    if (c.answer) {
      device.backend()->replyJson(AuthCustomeCase::oarAddOfferRedeem, *c.answer);
    } else {
      device.backend()->replyFailure(AuthCustomeCase::oarAddOfferRedeem);
    }
    EXPECT_EQ(redeem(*strip), c.result);
    ASSERT_EQ(device.backend()->requests().size(), 1u);
    // The customer sent is 4242 from the offers answer, not the "ignored" id passed to redeem.
    // 701, 2000 and 18000 are the picked offer's id, offerAmount and amountPayable.
    EXPECT_EQ(device.backend()->requests()[0],
              AuthCustome::oarAddOfferRedeem("701", "T1001", "4242", "2000", "18000", "InProgress", "SMS Pay"));
    auto shown = dialog();
    EXPECT_EQ(shown != nullptr, c.alert.has_value());
    if (shown && c.alert) {
      EXPECT_EQ(shown->titleLabel->text(), *c.alert);
      EXPECT_EQ(shown->inputs.backColor, "#FEF8E6");  // the warning style
      EXPECT_TRUE(shown->instructionView->hidden);
    }
  }
}

}  // namespace
}  // namespace kassio
