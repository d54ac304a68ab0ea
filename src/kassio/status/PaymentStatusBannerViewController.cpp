/*
 * Builds and fills the offer panel shown under a payment's outcome. loadView lays out a rounded
 * card with three label rows: cost, offer and paid. viewDidLoad asks the API for the redemption,
 * and didFetchRedemption keeps the first entry of the answer and calls update. update writes the
 * captions every time and fills the amounts, the offer name and the banner colours only once a
 * redemption is held.
 */
#include "kassio/status/PaymentStatusBannerViewController.h"

#include "kassio/offers/OfferFormatting.h"
#include "kassio/platform/foundation/Weakly.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/Elements.h"
#include "kassio/ui/ModuleColors.h"

namespace kassio {

using namespace platform;

namespace {

constexpr Color kPanelColor{0xEE, 0xF4, 0xFB, 1};
constexpr Color kDiscountColor{0x1B, 0x8A, 0x3C, 1};

LabelStyle caption() { return {.font = Font{"Inter-Regular", 14}, .color = palette::text, .lines = 0}; }
LabelStyle amount(Color color = palette::text) {
  return {.font = Font{"Inter-SemiBold", 14}, .color = color, .alignment = TextAlignment::right};
}

// "$" and the paise in rupees with two decimals.
std::string rupees(double paise) { return "$" + twoDecimals(paise / 100); }

}  // namespace

std::shared_ptr<PaymentStatusBannerViewController> PaymentStatusBannerViewController::make(Inputs inputs) {
  return makeScreen<Self>(std::move(inputs));
}

// Three rows on a rounded card: cost, the offer with its discount, and what was paid.
void PaymentStatusBannerViewController::loadView() {
  setView(makeView({.box = {.cornerRadius = 5}}));
  auto& card = add(viewBG, makeStack({.spacing = 10, .box = {.background = kPanelColor, .cornerRadius = 8}}));
  auto& cost = add(costRow, card, makeStack({.axis = LayoutAxis::horizontal, .spacing = 8}));
  add(lblTransactionCostText, cost, makeLabel(caption()));
  add(lblTransactionCost, cost, makeLabel(amount()));
  auto& offer = add(offerRow, card, makeStack({.axis = LayoutAxis::horizontal, .spacing = 8}));
  add(lblOfferName, offer, makeLabel(caption()));
  add(lblOfferAmount, offer, makeLabel(amount(kDiscountColor)));
  auto& paid = add(paidRow, card, makeStack({.axis = LayoutAxis::horizontal, .spacing = 8}));
  add(lblPayableText, paid, makeLabel({.font = Font{"Inter-SemiBold", 14}, .color = palette::text, .lines = 0}));
  add(lblPayableAmount, paid, makeLabel(amount()));
}

void PaymentStatusBannerViewController::viewDidLoad() {
  // With no api, nothing is requested, so update never sees a redemption and only the captions
  // appear. The answer comes back through weakly, bound to didFetchRedemption.
  if (inputs.api) inputs.api->fetchRedemptionData(inputs.redemptionId, weakly(this, &Self::didFetchRedemption));
}

void PaymentStatusBannerViewController::didFetchRedemption(std::optional<CustomOfferDetails> answer) {
  // A missing answer, missing data or an empty list leaves the previous state alone, so the panel
  // keeps showing captions only.
  if (!answer || !answer->data || answer->data->empty()) return;
  redemption = answer->data->front();
  update();
}

void PaymentStatusBannerViewController::update() {
  lblTransactionCostText->setText(localize("Transaction cost"));
  lblPayableText->setText(localize("Amount paid"));
  lblOfferAmount->setText(localize("Amount payable"));  // until the amounts are known
  // Everything after this reads redemption, which is why applyBannerColours can dereference it
  // without a check.
  if (!redemption) return;

  const auto& paid = redemption->transactionAmount;
  const auto& discount = redemption->offerAmount;
  // The amount labels stay untouched unless both values are present. A redemption with only one of
  // them shows no figures.
  if (paid && discount) {
    lblPayableAmount->setText(rupees(*paid));
    lblOfferAmount->setText("- " + rupees(*discount));
    // The cost is rebuilt by adding the discount back. For example, paid 45000 and discount 5000
    // give 50000, which rupees divides by 100 into 500.
    lblTransactionCost->setText(rupees(*paid + *discount));  // the amount before the discount
  }
  if (redemption->offerName) lblOfferName->setText("\"" + *redemption->offerName + "\"" + localize(" offer applied"));
  applyBannerColours();
}

// The offer's own colours, when its banner gives both.
void PaymentStatusBannerViewController::applyBannerColours() {
  // Both the banner and its meta details are optional. meta stays null if either is missing.
  const auto& banner = redemption->banner;
  const auto* meta = banner && banner->bannerMetaDetails ? &*banner->bannerMetaDetails : nullptr;
  // A banner giving only one of the two colours is ignored entirely, so the card never gets a
  // background without its matching text colour.
  if (!meta || !meta->backgroundColor || !meta->fontColor) return;
  if (auto background = bannerColor(*meta->backgroundColor)) viewBG->backgroundColor = background;
  // Parsed colours are opaque, as the captions want theirs.
  if (auto font = bannerColor(*meta->fontColor)) {
    // Pointers to the outlets let one loop recolour all six labels, captions and amounts alike.
    for (auto* label : {&lblOfferAmount, &lblPayableAmount, &lblTransactionCost, &lblOfferName, &lblTransactionCostText,
                        &lblPayableText})
      (*label)->textColor = font;
  }
}

}  // namespace kassio
