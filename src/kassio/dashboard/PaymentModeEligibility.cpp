/*
 * Works out which payment modes the selected outlet may offer. selectedMids gathers the ticked
 * MIDs from the outlet filter, and ofTerminals turns every live terminal under those MIDs into
 * mode flags. limitToOffer and limitCashToAmount then only clear flags, never set them, so they
 * must run after ofTerminals or it would overwrite them.
 */
#include "kassio/dashboard/PaymentModeEligibility.h"

#include <algorithm>
#include <string_view>

#include "kassio/entry/TextCase.h"
#include "kassio/platform/foundation/TextViewSet.h"

namespace kassio {

namespace {

// A missing mode or a missing status reads as inactive; "Active" and "ACTIVE" both count.
template <class Data>
bool isActive(const std::optional<Data>& data) {
  return data && data->status && equalsLowercased(*data->status, "active");
}

// An exact, case-sensitive match: "deactivate", "Deactivated" or a missing status leave the
// terminal counted.
bool isDeactivated(const std::optional<std::string>& status) { return status == "Deactivate"; }

// Mode names from the offer must match exactly, letter case included.
bool names(const std::vector<std::string>& modes, std::string_view mode) {
  return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

}  // namespace

std::vector<std::string> PaymentModeEligibility::selectedMids(const std::optional<MainFilterData>& filterData) {
  std::vector<std::string> mids;
  if (!filterData) return mids;
  // Only the first selected company is read; any later selected company is ignored.
  const auto company = std::find_if(filterData->cids.begin(), filterData->cids.end(),
                                    [](const MainCID& cid) { return cid.isSelected; });
  if (company == filterData->cids.end()) return mids;
  for (const auto& brand : company->brandList)
    for (const auto& city : brand.cities)
      for (const auto& outlet : city.outlates)
        for (const auto& mid : outlet.mids)
          if (mid.isSelected) mids.push_back(mid.midName);
  return mids;
}

PaymentModeEligibility PaymentModeEligibility::ofTerminals(const std::optional<GetUserTerminalListResponse>& list,
                                                           const std::vector<std::string>& mids) {
  PaymentModeEligibility eligible;
  if (!list) return eligible;
  // A chain picks thousands of MIDs: each terminal's MID is looked up, not searched for.
  const platform::TextViewSet picked(mids);
  for (const auto& terminals : list->terminals) {
    for (const auto& [tid, terminal] : terminals) {
      // Checked before each terminal, so once all six flags are set the remaining terminals are
      // not visited.
      if (eligible.isEveryModeEligible()) return eligible;  // nothing more to find
      if (isDeactivated(terminal.roleStatus) || isDeactivated(terminal.tidStatus)) continue;
      // A terminal with no MID, a MID outside the picked set, or no payments block adds nothing.
      if (!terminal.mid || !picked.contains(*terminal.mid) || !terminal.payments) continue;
      const auto& payments = *terminal.payments;
      if (isActive(payments.cash)) eligible.isCashEligible = true;
      if (payments.cards1 && std::any_of(payments.cards1->begin(), payments.cards1->end(),
                                         [](const CardDataPayments& card) {
                                           return card.status && equalsLowercased(*card.status, "active");
                                         }))
        eligible.isCardEligible = eligible.isTapOnPhoneEligible = true;
      if (isActive(payments.smsPay)) eligible.isLinkPayEligible = true;
      if (isActive(payments.qr)) eligible.isScanPayEligible = true;
      if (isActive(payments.payLater)) eligible.isPayLaterEligible = true;
    }
  }
  return eligible;
}

void PaymentModeEligibility::limitToOffer(bool isOfferApplied, const std::optional<EligibleOffer>& offer) {
  if (!isOfferApplied) return;
  // Cleared whenever an offer is applied, even when no offer data came with it.
  isPayLaterEligible = false;
  // With no offer, or an empty mode list, the other five flags stay as the terminals left them.
  if (!offer || !offer->paymentModes || offer->paymentModes->empty()) return;
  const auto& modes = *offer->paymentModes;
  // The offer service has no name of its own for tap on phone: it goes with cash.
  if (!names(modes, "Cash")) isCashEligible = isTapOnPhoneEligible = false;
  if (!names(modes, "SMS Pay")) isLinkPayEligible = false;
  if (!names(modes, "Scan & Pay") && !names(modes, "BharatQR")) isScanPayEligible = false;
}

bool PaymentModeEligibility::takesCash(std::string_view txnAmount) {
  const auto has = [&](std::string_view part) { return txnAmount.find(part) != std::string_view::npos; };
  // A substring test: "120" and "120.50" take cash, while "120.25" does not, and neither does
  // "120.5", because it contains neither ".00" nor ".50".
  return !has(".") || has(".00") || has(".50");
}

void PaymentModeEligibility::limitCashToAmount(std::string_view txnAmount) {
  if (!takesCash(txnAmount)) isCashEligible = false;
}

}  // namespace kassio
