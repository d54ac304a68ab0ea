#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kassio/entry/MainFilterData.h"
#include "kassio/offers/EligibleOffer.h"
#include "kassio/terminals/GetUserTerminalListResponse.h"

namespace kassio {

// Which of the payment screen's six modes the merchant's selected outlet may take for one
// payment: the terminals' provisioning first, then what an applied offer and the amount allow.
struct PaymentModeEligibility {
  bool isCashEligible = false;
  bool isCardEligible = false;
  bool isLinkPayEligible = false;
  bool isScanPayEligible = false;
  bool isPayLaterEligible = false;
  bool isTapOnPhoneEligible = false;

  bool isEveryModeEligible() const {
    return isCashEligible && isCardEligible && isLinkPayEligible && isScanPayEligible && isPayLaterEligible &&
           isTapOnPhoneEligible;
  }

  // The MIDs ticked under the first selected company of the outlet filter, across all its
  // brands, cities and outlets (their own ticks do not matter); none without a selected company.
  static std::vector<std::string> selectedMids(const std::optional<MainFilterData>& filterData);

  // Modes some terminal of a selected MID takes: terminals whose role or terminal status is
  // exactly "Deactivate" do not count; a mode counts when its status is "active" in any letter
  // case (card and tap on phone: any of the card providers). Nothing without a list.
  static PaymentModeEligibility ofTerminals(const std::optional<GetUserTerminalListResponse>& list,
                                            const std::vector<std::string>& mids);

  // An applied offer names the modes it is good for; pay later never takes an offer.
  void limitToOffer(bool isOfferApplied, const std::optional<EligibleOffer>& offer);

  // Cash is whole or half rupees: an amount with other paise cannot be collected in cash.
  static bool takesCash(std::string_view txnAmount);
  void limitCashToAmount(std::string_view txnAmount);
};

}  // namespace kassio
