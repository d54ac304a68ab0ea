/*
 * Turns the offer strip's two calls into backend requests. Each call builds its request, writing
 * numbers as decimal strings, and hands it with its completion to one helper. The helper sends the
 * request through the Netlane manager, or, when there is no manager, answers none later.
 */
#include "kassio/offers/customOfferAPI.h"

#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/RunLoop.h"

namespace kassio {

namespace {

// Every redemption registered here carries this status, whatever the payment mode.
constexpr const char* kRedemptionStatus = "InProgress";

// Sends the request, or answers none on the next turn of the loop when there is no manager.
template <class Answer>
void send(const std::shared_ptr<NetlaneManager>& netlane, AuthCustome request,
          std::function<void(std::optional<Answer>)> completion) {
  // With a manager, the Netlane call delivers the answer and nothing more is done here.
  if (netlane) return netlane->callAPIService<Answer>(true, std::move(request), std::move(completion));
  auto loop = platform::Platform::current().runLoop;
  // The empty answer is posted to the loop rather than given now, so the completion never runs
  // inside its caller. With no run loop or no completion, nothing is posted.
  if (loop && completion) loop->async([completion = std::move(completion)] { completion(std::nullopt); });
}

}  // namespace

void customOfferAPI::fetchEligibleOffers(const std::string& mobileNumber, const std::vector<std::string>& terminalIds,
                                         std::int64_t amountInPaise, OffersCompletion completion) const {
  // The amount goes out as whole paise: for example, 123.45 rupees is sent as "12345".
  send(netlane, AuthCustome::oarCustomOfferBannerInfoV1(mobileNumber, terminalIds, std::to_string(amountInPaise)),
       std::move(completion));
}

void customOfferAPI::addOfferRedemption(std::int64_t offerID, const std::string& terminalId,
                                        const std::string& customerId, std::int64_t offerAmount,
                                        std::int64_t amountPayable, const std::string& paymentMode,
                                        RedemptionCompletion completion) const {
  send(netlane,
       AuthCustome::oarAddOfferRedeem(std::to_string(offerID), terminalId, customerId, std::to_string(offerAmount),
                                      std::to_string(amountPayable), kRedemptionStatus, paymentMode),
       std::move(completion));
}

}  // namespace kassio
