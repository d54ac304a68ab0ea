#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kassio/offers/CustomOfferDetails.h"
#include "kassio/transactions/NetlaneManager.h"

namespace kassio {

// Reads back a redemption made when an offer was applied, through the host's Netlane.
class OfferRedemptionDataAPI {
 public:
  using Completion = std::function<void(std::optional<CustomOfferDetails>)>;

  explicit OfferRedemptionDataAPI(std::shared_ptr<NetlaneManager> netlane) : netlane(std::move(netlane)) {}

  // The redemption's details, or none when the call or the decoding failed; on the main loop,
  // never inside the call. Without a manager nothing is sent and the answer is none, on the next
  // turn of the loop.
  void fetchRedemptionData(const std::string& redemptionId, Completion completion) const;

  std::shared_ptr<NetlaneManager> netlane;
};

}  // namespace kassio
