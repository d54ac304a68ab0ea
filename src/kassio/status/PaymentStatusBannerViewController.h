#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kassio/offers/CustomOfferData.h"
#include "kassio/offers/CustomOfferDetails.h"
#include "kassio/platform/json/JsonField.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/StackView.h"
#include "kassio/status/OfferRedemptionDataAPI.h"

namespace kassio {

// The panel under a payment's outcome that tells which offer was applied and how the amount
// splits: the transaction cost, the offer's discount and the amount paid. It reads the
// redemption once, when its view loads; until the answer comes (or when none comes) it shows its
// captions only. It has no actions.
class PaymentStatusBannerViewController final : public platform::Screen {
  KASSIO_SCREEN(PaymentStatusBannerViewController)
 public:
  struct Inputs {
    std::string redemptionId{};
    // Without it nothing is asked and the panel keeps its captions.
    std::optional<OfferRedemptionDataAPI> api{};

    static constexpr auto jsonFields = std::make_tuple(platform::jsonField("redemptionId", &Inputs::redemptionId));
  };
  static std::shared_ptr<Self> make(Inputs inputs);

  Inputs inputs;
  // The redemption shown: the first entry of the answer.
  std::optional<CustomOfferData> redemption;

  KASSIO_OUTLET(platform::StackView, viewBG);
  KASSIO_OUTLET(platform::Label, lblTransactionCostText);
  KASSIO_OUTLET(platform::Label, lblTransactionCost);
  KASSIO_OUTLET(platform::Label, lblOfferName);
  KASSIO_OUTLET(platform::Label, lblOfferAmount);
  KASSIO_OUTLET(platform::Label, lblPayableText);
  KASSIO_OUTLET(platform::Label, lblPayableAmount);

 protected:
  void loadView() override;
  void viewDidLoad() override;
  void update() override;

 private:
  void didFetchRedemption(std::optional<CustomOfferDetails> answer);
  void applyBannerColours();

  KASSIO_OUTLET(platform::StackView, costRow);
  KASSIO_OUTLET(platform::StackView, offerRow);
  KASSIO_OUTLET(platform::StackView, paidRow);
};

}  // namespace kassio
