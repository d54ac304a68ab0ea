/*
 * Fetches an offer redemption's details through the Netlane manager; without one, it answers none
 * on a later run-loop turn.
 */
#include "kassio/status/OfferRedemptionDataAPI.h"

#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/RunLoop.h"

namespace kassio {

void OfferRedemptionDataAPI::fetchRedemptionData(const std::string& redemptionId, Completion completion) const {
  if (netlane) {
    netlane->callAPIService<CustomOfferDetails>(true, AuthCustome::oarOfferRedemptionData(redemptionId),
                                                std::move(completion));
    return;
  }
  auto loop = platform::Platform::current().runLoop;
  // Nothing is scheduled without a run loop or a completion, and the completion is then never
  // called.
  if (loop && completion) loop->async([completion = std::move(completion)] { completion(std::nullopt); });
}

}  // namespace kassio
