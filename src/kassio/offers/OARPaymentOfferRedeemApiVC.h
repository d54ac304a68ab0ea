#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kassio/entry/ReloadlyManager.h"

namespace kassio {

// The face under which a payment screen or the host drives the offer strip: refresh it for a new
// customer, amount or terminals, and redeem the offer chosen on it when the payment is sent.
class OARPaymentOfferRedeemApiVC : public ReloadlyManager {
 public:
  // {"id": redemption id, "tAmount": amount to charge} for a redeemed offer; empty when no offer
  // is redeemed.
  using RedeemResult = std::map<std::string, std::string>;
  using RedeemCompletion = std::function<void(RedeemResult)>;

  // Redeems the selected offer for a payment on `tid` in `paymentMode`. `custId` is not used:
  // the customer id of the last offer answer is sent.
  virtual void redeemOfferApiCall(const std::string& custId, const std::string& paymentMode, const std::string& tid,
                                  RedeemCompletion completion) = 0;
  // Drops the selection and asks again for the offers that apply.
  virtual void reloadData(const std::string& mobile, const std::string& txtAmount,
                          const std::vector<std::string>& tidList) = 0;
  using ReloadlyManager::reloadData;
};

}  // namespace kassio
