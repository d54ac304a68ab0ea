#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/VirtualHost.h"
#include "kassio/entry/KassioManager.h"
#include "kassio/offers/PaymentOfferBannersViewController.h"
#include "kassio/platform/foundation/Subscription.h"

namespace kassio {

using Strip = PaymentOfferBannersViewController;

// What the host and the observing screens heard from the strip, in order.
struct Heard {
  std::string what;  // "completion", "payableAmount" or "isEligibleOffer"
  double amount = 0;
  bool flag = false;  // isSelected, or isEligibleOffer
  std::optional<EligibleOffer> offer;
  bool operator==(const Heard&) const = default;
};

// The strip as the host gets it from the module's factory, shown in the window, with its
// completion and both notifications recorded.
class OfferStripTest : public ::testing::Test {
 protected:
  using Json = nlohmann::ordered_json;

  void SetUp() override {
    subscriptions.push_back(platform::observe("payableAmount", [this](const platform::Notification& note) {
      heard.push_back({"payableAmount", std::any_cast<double>(note.userInfo.at("amt")),
                       std::any_cast<bool>(note.userInfo.at("isSelected")),
                       std::any_cast<std::optional<EligibleOffer>>(note.userInfo.at("selectedOffer"))});
    }));
    subscriptions.push_back(platform::observe("isEligibleOffer", [this](const platform::Notification& note) {
      heard.push_back({"isEligibleOffer", 0, std::any_cast<bool>(note.userInfo.at("isEligibleOffer")), {}});
    }));
  }

  // Made and shown: it asks for offers as it appears; answers already queued come in.
  std::shared_ptr<Strip> open(const std::string& txtAmount = "200", bool show = true) {
    auto made = KassioManager::getPaymentDetailBannerViewController(
        {"T1001"}, "9876543210", txtAmount, "SMS Pay", [this](double payable, std::optional<EligibleOffer> offer) {
          heard.push_back({"completion", payable, false, std::move(offer)});
        });
    auto strip = std::dynamic_pointer_cast<Strip>(made);
    if (show) {
      device.window()->setRootScreen(strip);
      device.loop()->runDue();
    }
    return strip;
  }

  void replyOffers(const Json& answer) {
    device.backend()->replyJson(AuthCustomeCase::oarCustomOfferBannerInfoV1, answer);
  }

  // Two offers for customer 4242: a capped percentage with full banner colours, a flat one.
  static Json offersAnswer() {
    return {{"error", false},
            {"data",
             {{"custId", 4242},
              {"eligibleOffers",
               Json::array({{{"offerId", 701},
                             {"offerName", "Weekend Feast"},
                             {"offerAmount", 2000},
                             {"amountPayable", 18000},
                             {"offerDetails", {{"type", "PERCENT_DISCOUNT"}, {"value", 10}, {"limit", 5000}}},
                             {"bannerDetails",
                              {{"bannerImage", {{"fileUrl", "https://cdn.kassio.example/offers/weekend-feast.png"}}},
                               {"bannerMetaDetails",
                                {{"backgroundColor", "FFF4E5"}, {"fontColor", "#8A4B00"}, {"fontSize", 14}}}}}},
                            {{"offerId", 702},
                             {"offerName", "Flat 25 off"},
                             {"offerAmount", 2500},
                             {"amountPayable", 17500},
                             {"offerDetails", {{"type", "FLAT_DISCOUNT"}, {"value", 2500}}}}})}}}};
  }

  static EligibleOffer offerOf(const Json& answer, std::size_t index) {
    return *platform::decodeJson<EligibleOffer>(answer["data"]["eligibleOffers"][index]);
  }

  // The texts of the offer requests sent so far: their amounts in paise.
  std::vector<std::string> amountsAsked() const {
    std::vector<std::string> amounts;
    for (const auto& request : device.backend()->requests())
      if (request.kind == AuthCustomeCase::oarCustomOfferBannerInfoV1)
        amounts.push_back(std::get<std::string>(request.args.at(2)));
    return amounts;
  }

  host::VirtualHost device;
  std::vector<Heard> heard;
  std::vector<platform::Subscription> subscriptions;
};

}  // namespace kassio
