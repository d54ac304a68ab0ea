#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kassio/offers/AddOfferRedemption.h"
#include "kassio/offers/PaymentCustomOfferDetails.h"
#include "kassio/transactions/NetlaneManager.h"

namespace kassio {

// The offer backend's two requests for the offer strip, through the host's Netlane. Each
// completion gets the decoded answer, or none when the call or the decoding failed; it runs on
// the main loop, never inside the call. Without a manager nothing is sent and the completion
// gets none on the next turn of the loop.
class customOfferAPI {
 public:
  using OffersCompletion = std::function<void(std::optional<PaymentCustomOfferDetails>)>;
  using RedemptionCompletion = std::function<void(std::optional<AddOfferRedemption>)>;

  explicit customOfferAPI(std::shared_ptr<NetlaneManager> netlane) : netlane(std::move(netlane)) {}

  // The offers a customer may take on `amountInPaise` at these terminals.
  void fetchEligibleOffers(const std::string& mobileNumber, const std::vector<std::string>& terminalIds,
                           std::int64_t amountInPaise, OffersCompletion completion) const;
  // Registers the redemption of an offer, "InProgress", for a payment about to be sent.
  void addOfferRedemption(std::int64_t offerID, const std::string& terminalId, const std::string& customerId,
                          std::int64_t offerAmount, std::int64_t amountPayable, const std::string& paymentMode,
                          RedemptionCompletion completion) const;

  std::shared_ptr<NetlaneManager> netlane;
};

}  // namespace kassio
