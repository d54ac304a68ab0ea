/*
 * The offer strip screen. It fetches the offers that apply to a customer, an amount and a set of
 * terminals, and shows them as cards. Picking a card shows the big banner with the payable amount
 * and reports it through completion; "Change Offer" drops the pick. Two counters, fetches_ and
 * selections_, let late asynchronous answers recognise that they are stale. The host drives the
 * screen through reloadData, which resets the pick and fetches again, and through
 * redeemOfferApiCall, which redeems the picked offer when the payment is sent.
 */
#include "kassio/offers/PaymentOfferBannersViewController.h"

#include <charconv>
#include <cmath>

#include "kassio/offers/OfferFormatting.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/RunLoop.h"
#include "kassio/platform/foundation/Weakly.h"
#include "kassio/platform/text/DecimalReading.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/Elements.h"
#include "kassio/platform/ui/ImageLoader.h"
#include "kassio/ui/AlertPresenter.h"
#include "kassio/ui/ModuleColors.h"

namespace kassio {

using namespace platform;

namespace {

// The big banner's default background is the card's default, so both views match when an offer
// gives no colours.
constexpr Color kBannerColor = PaymentOfferBannersCollectionViewCell::defaultBackground;

// The whole text read as a double: a decimal number, or one of the IEEE words "nan", "inf" and
// "infinity" with an optional sign, in any case.
std::optional<double> readDouble(std::string_view text) {
  if (auto number = readDecimal(text)) return number;
  std::string_view word = text;
  if (!word.empty() && (word.front() == '+' || word.front() == '-')) word.remove_prefix(1);
  std::string lower;
  for (char c : word) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (lower != "nan" && lower != "inf" && lower != "infinity") return std::nullopt;
  // The sign is read from the original text, so "-Infinity" yields negative infinity and paiseOf
  // later rejects it.
  const bool negative = text.front() == '-';
  if (lower == "nan") return negative ? -NAN : NAN;
  return negative ? -INFINITY : INFINITY;
}

// Rupees as typed to whole paise, truncated toward zero as the backend expects (19.99 → 1998);
// none when the paise are not finite or do not fit 64 bits.
std::optional<std::int64_t> paiseOf(double rupees) {
  // Example: 12.345 rupees gives 1234.5, which truncates to 1234 paise.
  const double paise = std::trunc(rupees * 100);
  constexpr double limit = 9223372036854775808.0;  // 2^63
  if (!std::isfinite(paise) || paise < -limit || paise >= limit) return std::nullopt;
  return static_cast<std::int64_t>(paise);
}

std::string rupees(std::int64_t paise) { return "$" + twoDecimals(static_cast<double>(paise) / 100); }

std::optional<std::string> bannerImageAddress(const EligibleOffer& offer) {
  const auto& banner = offer.bannerDetails;
  return banner && banner->bannerImage ? banner->bannerImage->fileUrl : std::nullopt;
}

}  // namespace

std::shared_ptr<PaymentOfferBannersViewController> PaymentOfferBannersViewController::make(Inputs inputs) {
  return makeScreen<Self>(std::move(inputs));
}

// The picked offer's big banner above the cards of every offer.
void PaymentOfferBannersViewController::loadView() {
  setView(makeView());
  // Everything hangs off one vertical stack, inset 16 points and 358 points wide.
  auto& content = add(contentStack, makeStack({.spacing = 12, .box = {.origin = {16, 8}, .size = {358, 0}}}));

  auto& holder = add(viewBG, content, makeView());
  auto& banner =
      add(viewBigBanner, holder,
          makeStack({.spacing = 8, .box = {.background = kBannerColor, .cornerRadius = 8, .clipsToBounds = true}}));
  // The big banner stays hidden until an offer is picked; update() toggles it.
  banner.hidden = true;
  auto& header = add(headerRow, banner, makeStack({.axis = LayoutAxis::horizontal, .spacing = 10}));
  auto& titles = add(titleColumn, header, makeStack({.spacing = 2}));
  add(lblOfferName, titles, makeLabel({.font = Font{"Inter-SemiBold", 15}, .color = Color::white(), .lines = 0}));
  add(lblDiscountedAmount, titles, makeLabel({.font = Font{"Inter-Regular", 13}, .color = Color::white()}));
  add(imgBigBAnner, header, makeImageView({.box = {.size = {48, 48}, .cornerRadius = 6, .clipsToBounds = true}}));
  auto& payable = add(payableRow, banner, makeStack({.axis = LayoutAxis::horizontal, .spacing = 8}));
  add(lblPayableAmtTxt, payable, makeLabel({.font = Font{"Inter-Regular", 13}, .color = Color::white()}));
  add(lblPayableAmount, payable,
      makeLabel({.font = Font{"Inter-SemiBold", 15}, .color = Color::white(), .alignment = TextAlignment::right}));
  // The change-offer button sits inside the banner, so it is only reachable while an offer is
  // shown.
  onTap(add(btnChangeOffer, banner, makeButton({})), KASSIO_ACTION(onChangeOfferClicked));

  auto& cards = add(viewSmallBanners, content, makeStack({.spacing = 8}));
  add(lblSmallBannerTitle, cards, makeLabel({.font = Font{"Inter-SemiBold", 14}, .color = palette::text}));
  auto& strip = add(cvSmallBanner, cards);
  strip.scrollDirection = ListView::ScrollDirection::horizontal;
  strip.interitemSpacing = 8;
}

void PaymentOfferBannersViewController::viewDidLoad() {
  lblSmallBannerTitle->setText(localize("Available offers"));
  lblPayableAmtTxt->setText(localize("Amount payable"));
  collectionViewManager_->onSelect = weakly(this, &Self::selectOffer);
  collectionViewManager_->attach(*cvSmallBanner);
  // Offers that arrived before the view loaded were stored in arrOffers but not shown, because
  // showOffers does nothing until the view exists; they are shown here.
  showOffers();
}

// Every appearance fetches afresh with the current inputs.
void PaymentOfferBannersViewController::viewWillAppear(bool) { fetchOffers(); }

// The big banner shows the picked offer, in the offer's colours when its banner gives them all.
void PaymentOfferBannersViewController::update() {
  viewBigBanner->hidden = !selectedOffer;
  // With no pick, an empty offer drives the same code, so the labels are cleared rather than kept
  // from the last pick.
  const EligibleOffer offer = selectedOffer.value_or(EligibleOffer{});
  lblOfferName->setText(offer.offerName.value_or(""));
  // With no offer amount, the label reads "- $0.00".
  lblDiscountedAmount->setText(offer.offerAmount ? "-" + rupees(*offer.offerAmount) : "- $" + twoDecimals(0));
  lblPayableAmount->setText(offer.amountPayable ? rupees(*offer.amountPayable) : "");

  std::optional<Color> background = kBannerColor;
  std::optional<Color> font = Color::white();
  const auto& banner = offer.bannerDetails;
  if (banner && banner->bannerMetaDetails) {
    const auto& meta = *banner->bannerMetaDetails;
    // Offer colours replace the defaults only when background, font colour and font size are all
    // given. Each colour that fails to parse then falls back to its default separately.
    if (meta.backgroundColor && meta.fontColor && meta.fontSize) {
      background = bannerColor(*meta.backgroundColor).value_or(*background);
      font = bannerColor(*meta.fontColor).value_or(*font);
    }
  }
  viewBigBanner->backgroundColor = background;
  for (auto* label : {&lblDiscountedAmount, &lblPayableAmount, &lblPayableAmtTxt, &lblOfferName})
    (*label)->textColor = font;
  // Underlined in the banner's text colour: white would vanish on an offer's light background.
  btnChangeOffer->setAttributedTitle(
      AttributedString{{TextRun{localize("Change Offer"), Font{"Inter-SemiBold", 13}, font, true, font}}});
  // The picture view is hidden whenever the offer carries no image address.
  imgBigBAnner->hidden = !bannerImageAddress(offer);
}

void PaymentOfferBannersViewController::refresh() {
  // Called before the view loads, this does nothing; the next update() draws the picked offer.
  if (isViewLoaded()) update();
}

void PaymentOfferBannersViewController::showOffers() {
  if (isViewLoaded()) collectionViewManager_->setRows(arrOffers, *cvSmallBanner);
}

void PaymentOfferBannersViewController::fetchOffers() {
  // Text that does not read as a number keeps the amount from the last fetch.
  if (auto rupeesTyped = readDouble(inputs.txtAmount)) {
    auto paise = paiseOf(*rupeesTyped);
    if (!paise) return;  // an amount no request can carry
    amount = *paise;
  }
  // Without an API, no request is sent and the strip keeps what it shows.
  if (!inputs.api) return;
  // Each request takes the next number, so only the answer to the newest one is applied.
  const auto fetch = ++fetches_;
  inputs.api->fetchEligibleOffers(inputs.mobileNo, inputs.tidList, amount,
                                  weakly(this, [fetch](Self& screen, std::optional<PaymentCustomOfferDetails> answer) {
                                    screen.didFetchOffers(fetch, std::move(answer));
                                  }));
}

void PaymentOfferBannersViewController::didFetchOffers(std::uint64_t fetch,
                                                       std::optional<PaymentCustomOfferDetails> answer) {
  if (fetch != fetches_) return;  // a later request is under way: its answer is the one that counts
  if (!answer || !answer->data) return;
  auto& data = *answer->data;
  // The customer id kept here is the one sent later with a redemption.
  if (data.custID) customerID = std::to_string(*data.custID);
  const bool eligible = data.eligibleOffers && !data.eligibleOffers->empty();
  // Eligibility is reported before the list is touched, including when the list is empty.
  if (eligibleCompletion) eligibleCompletion(eligible);
  // An answer without a list leaves the cards already shown; an empty list clears them.
  if (!data.eligibleOffers) return;
  arrOffers = std::move(*data.eligibleOffers);
  showOffers();
}

void PaymentOfferBannersViewController::selectOffer(std::size_t index) {
  // An index outside the list, for example after the list was replaced, is ignored.
  if (index >= arrOffers.size()) return;
  // Bumping the counter cancels any pending "no offer" report from an earlier unselect.
  ++selections_;
  selectedOffer = arrOffers[index];
  // The payable amount is kept in paise as a double, and is 0 when the offer gives none.
  payableAmt = static_cast<double>(selectedOffer->amountPayable.value_or(0));
  refresh();
  // No address clears the picture of an offer picked before.
  if (auto loader = Platform::current().imageLoader)
    loader->load(imgBigBAnner.lock(), bannerImageAddress(*selectedOffer));
  // The host learns of each pick at once, with the payable amount and the offer.
  if (completion) completion(*payableAmt, true, selectedOffer);
}

void PaymentOfferBannersViewController::onChangeOfferClicked() { unselectOffer(); }

// The banner goes at once; the un-pick is reported when its transition has run its course.
void PaymentOfferBannersViewController::unselectOffer() {
  selectedOffer.reset();
  refresh();
  // Without a run loop, the banner still clears, but no un-pick is reported.
  if (auto loop = Platform::current().runLoop) {
    const auto selection = selections_;
    // The selection count captured now lets didUnselect tell whether an offer was picked in the
    // meantime.
    loop->asyncAfter(unselectDuration, weakly(this, [selection](Self& screen) { screen.didUnselect(selection); }));
  }
}

void PaymentOfferBannersViewController::didUnselect(std::uint64_t selection) {
  // An offer picked meanwhile stands: reporting "no offer" now would contradict it.
  if (selection != selections_) return;
  // The host is told 0 payable, with no offer.
  if (completion) completion(0, false, std::nullopt);
}

void PaymentOfferBannersViewController::reloadData(const std::string& mobile, const std::string& txtAmount,
                                                   const std::vector<std::string>& tidList) {
  // The old pick is dropped before the inputs change, so the host hears "no offer" unless
  // something is picked before the delay ends.
  unselectOffer();
  inputs.mobileNo = mobile;
  inputs.txtAmount = txtAmount;
  inputs.tidList = tidList;
  // The request uses the new inputs, so the earlier request's answer is discarded by the fetch
  // counter.
  fetchOffers();
}

void PaymentOfferBannersViewController::reloadData(bool, const std::vector<std::string>&, const DateRange&,
                                                   std::function<void()> didFinishReloading) {
  // This overload ignores its arguments and finishes at once, since the strip has nothing to
  // reload for a date range.
  if (didFinishReloading) didFinishReloading();
}

void PaymentOfferBannersViewController::redeemOfferApiCall(const std::string&, const std::string& paymentMode,
                                                           const std::string& tid, RedeemCompletion completion) {
  const auto& offer = selectedOffer;
  // Any missing piece ends the call at once with an empty result, which means no offer was
  // redeemed.
  if (!offer || !offer->offerID || !offer->offerAmount || !offer->amountPayable || !inputs.api) {
    if (completion) completion({});
    return;
  }
  // The answer goes to the payment under way even if the strip has closed meanwhile.
  inputs.api->addOfferRedemption(
      *offer->offerID, tid, customerID, *offer->offerAmount, *offer->amountPayable, paymentMode,
      [completion = std::move(completion)](std::optional<AddOfferRedemption> answer) {
        if (!answer) return;  // no answer: nothing to report
        const auto& data = answer->data;
        if (data && data->id && data->transactionAmount) {
          if (completion)
            completion({{"id", std::to_string(*data->id)}, {"tAmount", std::to_string(*data->transactionAmount)}});
          return;
        }
        // An alert is shown only when the answer flags an error; either way, the payment gets an
        // empty result.
        if (answer->error) showAlert(localize(answer->message.value_or("")), std::string{}, true);
        if (completion) completion({});
      });
}

}  // namespace kassio
