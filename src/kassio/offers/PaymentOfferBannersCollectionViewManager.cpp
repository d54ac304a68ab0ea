/*
 * Feeds eligible offers into the strip's card list. fill() writes each offer's name and discount
 * text and applies its banner colours. didSelect() passes the tapped card's index to onSelect, and
 * the screen uses that index to pick from arrOffers. Offer values arrive as integers, and
 * discountText turns them into money text with twoDecimals and shortestDecimal.
 */
#include "kassio/offers/PaymentOfferBannersCollectionViewManager.h"

#include "kassio/offers/OfferFormatting.h"

namespace kassio {

namespace {

constexpr const char* kPercentDiscount = "PERCENT_DISCOUNT";

}  // namespace

std::optional<std::string> PaymentOfferBannersCollectionViewManager::discountText(const EligibleOffer& offer) {
  const auto& details = offer.offerDetails;
  // When details, type or value is missing, fill() leaves the card's description text as it is.
  if (!details || !details->type || !details->value) return std::nullopt;
  const auto value = *details->value;
  // Every type other than exactly "PERCENT_DISCOUNT" counts as flat: a value of 999 gives "Flat
  // $9.99 off".
  if (*details->type != kPercentDiscount) return "Flat $" + twoDecimals(static_cast<double>(value) / 100) + " off";
  // The two percentage forms write the value differently: hundredths without a cap, whole
  // percent with one.
  if (!details->limit) return shortestDecimal(static_cast<double>(value) / 100) + "% off";
  // With a cap, the value is printed as an integer and the cap is converted from hundredths: value
  // 15 with limit 20000 gives "15% off upto $200.00". Without a cap, value 1000 gives "10.0% off".
  return std::to_string(value) + "% off upto $" + twoDecimals(static_cast<double>(*details->limit) / 100);
}

void PaymentOfferBannersCollectionViewManager::fill(PaymentOfferBannersCollectionViewCell& cell,
                                                    const EligibleOffer& offer, platform::IndexPath) {
  if (offer.offerName) cell.lblTitle->setText(*offer.offerName);
  if (auto text = discountText(offer)) cell.lblDesc->setText(*text);

  const auto& banner = offer.bannerDetails;
  // Without banner meta details, the card's colours are left untouched.
  if (!banner || !banner->bannerMetaDetails) return;
  const auto& meta = *banner->bannerMetaDetails;
  if (meta.backgroundColor) {
    // A colour text that fails to parse leaves the current colour in place.
    if (auto colour = bannerColor(*meta.backgroundColor)) cell.containerView->backgroundColor = colour;
  }
  if (meta.fontColor) {
    // A single font colour is applied to both labels.
    if (auto colour = bannerColor(*meta.fontColor)) cell.lblTitle->textColor = cell.lblDesc->textColor = colour;
  }
}

void PaymentOfferBannersCollectionViewManager::didSelect(const EligibleOffer&, platform::IndexPath indexPath) {
  // Without an onSelect handler, taps do nothing.
  if (onSelect) onSelect(static_cast<std::size_t>(indexPath.item));
}

}  // namespace kassio
