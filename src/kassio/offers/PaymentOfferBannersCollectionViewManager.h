#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "kassio/offers/EligibleOffer.h"
#include "kassio/offers/PaymentOfferBannersCollectionViewCell.h"
#include "kassio/platform/ui/ListAdapter.h"

namespace kassio {

// The offer strip's card list: one small card per eligible offer; a tap picks the offer.
class PaymentOfferBannersCollectionViewManager final
    : public platform::ListAdapter<EligibleOffer, PaymentOfferBannersCollectionViewCell> {
 public:
  // Called with the index of the card tapped.
  std::function<void(std::size_t)> onSelect;

  // What the card says about the discount: "12.5% off" for a percentage without a cap (the value
  // is in hundredths of a percent), "10% off upto $50.00" with a cap (the value in whole
  // percent), "Flat $25.50 off" otherwise (the value in paise). None without a type and a value.
  static std::optional<std::string> discountText(const EligibleOffer& offer);

 protected:
  void fill(PaymentOfferBannersCollectionViewCell& cell, const EligibleOffer& offer, platform::IndexPath) override;
  void didSelect(const EligibleOffer& offer, platform::IndexPath indexPath) override;
};

}  // namespace kassio
