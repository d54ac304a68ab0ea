/*
 * Builds and fills the receipt screen for one payment. loadView creates the whole view tree once
 * through outlets. viewDidLoad embeds the offer panel as a child when the payment carries
 * redemption data. update rewrites captions, details, banner, settlement badge, card row and
 * status look from inputs and isCapturingReceipt. Saving and sharing defer to the run loop;
 * captureReceipt then turns isCapturingReceipt on, updates, renders the receipt column to a PNG,
 * turns the flag off and updates again. Close and the action button both tell the delegate and
 * then pop the screen.
 */
#include "kassio/status/PaymentModesStatusVC.h"

#include "kassio/dashboard/NumberExtensions.h"
#include "kassio/dashboard/TransactionCellDataAdapter.h"
#include "kassio/entry/KassioManager.h"
#include "kassio/entry/KassioState.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/RunLoop.h"
#include "kassio/platform/foundation/Weakly.h"
#include "kassio/platform/text/DateFormatter.h"
#include "kassio/platform/text/DecimalReading.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/Elements.h"
#include "kassio/platform/ui/NavigationController.h"
#include "kassio/status/PaymentStatusBannerViewController.h"
#include "kassio/status/ReceiptLook.h"
#include "kassio/ui/AlertPresenter.h"
#include "kassio/ui/ViewImageCapture.h"
#include "kassio/ui/ModuleColors.h"

namespace kassio {

using namespace platform;

namespace {

// The page colour sits behind both the screen and the receipt column, so the captured image has
// the same ground.
const Color kPage{0xF3, 0xF5, 0xF7, 1};
// The branding row's height while capturing; it is zero otherwise, so the row takes no room on
// screen.
constexpr double kBrandingHeight = 64;

// A colour string that Color::fromHex cannot read falls back to black rather than failing.
Color hex(const std::string& text) { return Color::fromHex(text).value_or(Color::black()); }

// "31 Dec, 2023 at 11:59 PM" from the backend's "31-12-2023 23:59:00", in the language of the
// translation table; another language writes the month out in full. An unreadable time shows now.
std::string receiptTime(const std::string& date) {
  // The translation table's entry for "en" names the formatter's language, and only "en" gets the
  // short month name.
  const auto language = localize("en");
  DateFormatter formatter("dd-MM-yyyy HH:mm:ss", language);
  const auto when = formatter.date(date).value_or(Platform::current().runLoop->now());
  // The quoted 'at' is literal text, and hh with a gives a 12-hour clock, so 23:59 shows as 11:59
  // PM.
  formatter.setPattern(language == "en" ? "dd MMM, yyyy 'at' hh:mm a" : "dd MMMM, yyyy 'at' hh:mm a");
  return formatter.string(when);
}

LabelStyle captionStyle() { return {.font = Font{"Inter-Regular", 13}, .color = palette::caption}; }
LabelStyle valueStyle() {
  // Value labels wrap with no line limit and sit at the right, against the caption on the left of
  // the same row.
  return {.font = Font{"Inter-Medium", 14}, .color = palette::text, .lines = 0, .alignment = TextAlignment::right};
}
StackStyle rowStyle() { return {.axis = LayoutAxis::horizontal, .spacing = 12}; }

}  // namespace

// A bar with the title and the close button over the scrolling receipt, and the save, share and
// "Go to payments" buttons under it. The receipt is a column: the branding (shown only on a
// captured image), the status card, the information banner, the detail rows and the offer panel.
void PaymentModesStatusVC::loadView() {
  // Fixed frames: the bar runs from 0 to 56, the scroll view from 56 to 756 and the buttons from
  // 772 to 820.
  setView(makeView({.box = {.size = {390, 844}, .background = kPage}}));
  auto& bar = add(barStackView,
                  makeStack({.axis = LayoutAxis::horizontal, .box = {.origin = {16, 0}, .size = {358, 56}}}));
  add(titleLabel, bar, makeLabel({.font = Font{"Inter-SemiBold", 18}, .color = palette::text}));
  onTap(add(closeButton, bar,
            makeButton({.image = Image::named("imgRedClose").withRenderingMode(ImageRenderingMode::alwaysTemplate),
                        .box = {.size = {32, 32}}})),
        KASSIO_ACTION(closeButtonTapped));
  closeButton->tintColor = palette::text;

  auto& scroll = add(shViewMain);
  applyBox(scroll, {.origin = {0, 56}, .size = {390, 700}});
  auto& receipt = add(topStackView, scroll,
                      makeStack({.spacing = 12, .box = {.origin = {16, 8}, .size = {358, 0}, .background = kPage}}));

  // update hides this branding row, its logos and both rule lines except while a receipt image is
  // captured.
  auto& branding = add(bgStackView, receipt, makeStack({.axis = LayoutAxis::horizontal, .spacing = 16,
                                                        .box = {.background = Color::white()}}));
  add(orvelloLogoView, branding, makeImageView({.image = Image::named("orvelloLogo"), .box = {.size = {120, 32}}}));
  add(velbankLogoView, branding, makeImageView({.image = Image::named("velbankLogo"), .box = {.size = {120, 32}}}));
  // The branding height constraint starts at zero; update sets it to kBrandingHeight only during a
  // capture.
  add(viewHightConstraint, 0);
  add(shTopLineView, receipt, makeView({.box = {.size = {0, 1}, .background = palette::line}}));

  auto& statusCard = add(viewTopSection, receipt,
                         makeStack({.spacing = 6, .box = {.background = Color::white(), .cornerRadius = 8}}));
  add(imgStatus, statusCard, makeImageView({.box = {.size = {48, 48}}}));
  add(lblStatus, statusCard,
      makeLabel({.font = Font{"Inter-SemiBold", 16}, .color = palette::text, .alignment = TextAlignment::center}));
  add(amountTextLabel, statusCard, makeLabel({.font = Font{"Inter-Regular", 13}, .color = palette::caption,
                                              .alignment = TextAlignment::center}));
  add(amountLabel, statusCard, makeLabel({.color = palette::text, .alignment = TextAlignment::center}));
  add(timeLabel, statusCard,
      makeLabel({.font = Font{"Inter-Regular", 13}, .color = palette::caption, .alignment = TextAlignment::center}));

  auto& banner = add(infoAlertView, receipt, makeStack({.axis = LayoutAxis::horizontal, .spacing = 8,
                                                        .box = {.cornerRadius = 8}}));
  add(infoAlertIcon, banner, makeImageView({.image = Image::named("transactionAlertIcon").withRenderingMode(
                                                ImageRenderingMode::alwaysTemplate),
                                            .box = {.size = {20, 20}}}));
  add(infoAlertLbl, banner, makeLabel({.font = Font{"Inter-Regular", 12}, .color = palette::text, .lines = 0}));

  auto& details = add(detailsView, receipt,
                      makeStack({.spacing = 14, .box = {.background = Color::white(), .cornerRadius = 5}}));
  auto& mode = add(paymentModeStackView, details, makeStack(rowStyle()));
  add(paymentModeTextLabel, mode, makeLabel(captionStyle()));
  add(paymentModeLabel, mode, makeLabel(valueStyle()));
  add(imgPaymentMode, mode, makeImageView({.box = {.size = {24, 24}}}));
  add(tidLabel, details, makeLabel(captionStyle()));
  addRow(txnIDStackView, txnIDTextLabel, txnIDLabel, details);
  addRow(utrStackView, utrTextLabel, utrLabel, details);
  addRow(merchantVPAStackView, merchantVPATextLabel, payerVPALabel, details);
  auto& settlement = add(settlementTypeStackView, details, makeStack(rowStyle()));
  add(settlementTypeTextLabel, settlement, makeLabel(captionStyle()));
  // The settlement badge is a bordered button so it can carry background, border and title
  // colours; it takes no taps.
  add(settlementLabel, settlement,
      makeButton({.font = Font{"Inter-Medium", 12}, .box = {.size = {72, 24}, .cornerRadius = 12, .borderWidth = 1}}));
  settlementLabel->userInteractionEnabled = false;
  // The card row is kept so its two icon image views follow the value label.
  auto& card = addRow(cardNumberStackView, cardNoTextLabel, cardNoLabel, details);
  for (auto* icon : {&cardImageView1, &cardImageView2}) {
    auto& image = add(*icon, card, makeImageView({.box = {.size = {28, 28}, .cornerRadius = 14}}));
    image.shadow = Shadow{Color{0xD3, 0xD3, 0xD3, 1}, 1, 2, {0, 1}};
  }
  addRow(contactNoStackView, contactNoTextLabel, contactNoLabel, details);
  addRow(payerNameStackView, payerNameTextLabel, payerNameLabel, details);
  addRow(referenceStackView, referenceTextLabel, referenceLabel, details);
  addRow(descriptionStackView, descriptionTextLabel, descriptionLabel, details);
  // An empty row that update always hides.
  add(upiStackView, details, makeStack(rowStyle()));

  // Holds the offer panel added in viewDidLoad; crossSaleView below it is always hidden by update.
  add(viewOfferRedemption, receipt);
  add(crossSaleView, receipt);
  add(shBottomLineView, receipt, makeView({.box = {.size = {0, 1}, .background = palette::line}}));

  auto& buttons = add(buttonStackView, makeStack({.axis = LayoutAxis::horizontal, .spacing = 12,
                                                  .box = {.origin = {16, 772}, .size = {358, 48}}}));
  const ButtonStyle outlined{.font = Font{"Inter-SemiBold", 14}, .titleColor = palette::brand,
                             .box = {.size = {80, 48}, .background = Color::white(), .cornerRadius = 13,
                                     .border = palette::brand, .borderWidth = 1}};
  onTap(add(downloadButton, buttons, makeButton(outlined)), KASSIO_ACTION(dwonloadButtonAction));
  onTap(add(shareButton, buttons, makeButton(outlined)), KASSIO_ACTION(shareButtonAction));
  onTap(add(actionButton, buttons,
            makeButton({.font = Font{"Inter-SemiBold", 14}, .box = {.background = palette::brand, .cornerRadius = 13}})),
        KASSIO_ACTION(actionButtonTapped));
  // The title is the button's meaning: a tap acts only while it reads "Go to payments".
  actionButton->setTitle(localize("Go to payments"));
}

// Builds one caption-and-value row in the shared styles. The stack is returned so callers can
// append more, as the card row does with its icons.
StackView& PaymentModesStatusVC::addRow(Outlet<StackView>& row, Outlet<Label>& caption, Outlet<Label>& value,
                                        View& parent) {
  auto& stack = add(row, parent, makeStack(rowStyle()));
  add(caption, stack, makeLabel(captionStyle()));
  add(value, stack, makeLabel(valueStyle()));
  return stack;
}

void PaymentModesStatusVC::viewDidLoad() {
  // The panel is embedded only when there is redemption data; update hides its holder under the
  // same test.
  if (inputs.data && !inputs.data->redemptionData().empty())
    addChild(offerRedemptionBannerVC(), viewOfferRedemption.lock());
}

const std::shared_ptr<PaymentStatusBannerViewController>& PaymentModesStatusVC::offerRedemptionBannerVC() {
  // Made once and kept; without data an empty string is passed.
  if (!offerRedemptionBannerVC_)
    offerRedemptionBannerVC_ =
        KassioManager::getRedemptionBannerViewController(inputs.data ? inputs.data->redemptionData() : "");
  return offerRedemptionBannerVC_;
}

void PaymentModesStatusVC::update() {
  // Branding and the rule lines show only during a capture, and the status card's corners square
  // off then.
  for (View* branding : std::initializer_list<View*>{&*bgStackView, &*orvelloLogoView, &*velbankLogoView,
                                                    &*shTopLineView, &*shBottomLineView})
    branding->hidden = !isCapturingReceipt;
  viewHightConstraint->constant = isCapturingReceipt ? kBrandingHeight : 0;
  viewTopSection->cornerRadius = isCapturingReceipt ? 0 : 8;
  // These three rows are hidden on every update, whatever the data holds.
  crossSaleView->hidden = true;
  merchantVPAStackView->hidden = true;
  upiStackView->hidden = true;  // the payer's UPI id shows in the card row

  // Captions are written through localize on every update, before any data is read.
  titleLabel->setText(localize("Transaction status"));
  amountTextLabel->setText(localize("Total amount"));
  paymentModeTextLabel->setText(localize("Payment type"));
  settlementTypeTextLabel->setText(localize("Settlement status"));
  merchantVPATextLabel->setText(localize("UPI ID"));
  txnIDTextLabel->setText(localize("Transaction ID"));
  utrTextLabel->setText(localize("UTR"));
  cardNoTextLabel->setText(localize("Card number"));
  payerNameTextLabel->setText(localize("Payer’s name"));
  contactNoTextLabel->setText(localize("Contact number"));
  referenceTextLabel->setText(localize("RRN"));
  descriptionTextLabel->setText(localize("Description"));
  downloadButton->setTitle(localize("Save"));
  shareButton->setTitle(localize("Share"));

  // Without the host's fonts the receipt keeps its captions only.
  if (KassioState::shared().appFont) {
    // updateDetails reads appFont, so it runs only inside this check.
    if (inputs.data) updateDetails(*inputs.data);
    // Without data the status is empty, so the settlement row below stays hidden.
    const auto status = inputs.data ? inputs.data->status() : std::string();

    const auto banner = receipt::infoBanner(inputs.transactionData, status);
    infoAlertView->hidden = !banner;
    // Each of tint, background and text is applied only when present; a missing part keeps the
    // value it had before.
    if (banner) {
      if (banner->tint) infoAlertIcon->tintColor = hex(*banner->tint);
      if (banner->background) infoAlertView->backgroundColor = hex(*banner->background);
      if (banner->text) infoAlertLbl->setText(localize(*banner->text));
    }

    const auto settlementType = inputs.data ? inputs.data->upiSettlementType() : std::string();
    const auto badge = receipt::settlementBadge(settlementType);
    // The badge title is localised only when the badge asks for it, and the title takes the border
    // colour.
    settlementLabel->setTitle(badge.localised ? localize(badge.text) : badge.text);
    settlementLabel->backgroundColor = hex(badge.background);
    settlementLabel->borderColor = hex(badge.border);
    settlementLabel->titleColor = hex(badge.border);
    // Shown only for a status containing "Success" with a settlement type: "Success" with an empty
    // type hides it, and so does "Failed" with any type.
    settlementTypeStackView->hidden = status.find("Success") == std::string::npos || settlementType.empty();

    updateCardRow();

    // A status without a look of its own keeps the layout's icon and colour.
    if (auto look = receipt::statusLook(inputs.data ? status : "Initiated")) {
      imgStatus->image = Image::named(look->icon);
      lblStatus->textColor = hex(look->textColor);
    }
  } else {
    infoAlertView->hidden = true;
  }

  // Hidden on the same test that decides whether viewDidLoad embeds the panel.
  viewOfferRedemption->hidden = !inputs.data || inputs.data->redemptionData().empty();
}

void PaymentModesStatusVC::updateDetails(const PaymentModeStatusDataModelProtocol& data) {
  // Needs KassioState's appFont to be set; update checks it before calling.
  const auto font = KassioState::shared().appFont->interMedium(20);
  // An amount that readDecimal cannot read leaves the label empty.
  if (auto amount = readDecimal(data.amount()))
    amountLabel->setAttributedText(toCurrencyString(*amount, "$", {font, font, font}, 2));
  else
    amountLabel->setText("");

  // "Bharat QR" shows as the localised "Scan & Pay", but the icon is still chosen by the raw mode
  // name.
  paymentModeLabel->setText(localize(data.paymentMode() == "Bharat QR" ? "Scan & Pay" : data.paymentMode()));
  imgPaymentMode->image = Image::named(receipt::paymentModeIcon(data.paymentMode()));
  lblStatus->setText(localize(data.status()));
  timeLabel->setText(receiptTime(data.date()));

  // An empty value hides its row and leaves the label's earlier text in place.
  const auto showRow = [](StackView& row, Label& value, const std::string& text) {
    row.hidden = text.empty();
    if (!text.empty()) value.setText(text);
  };
  showRow(*txnIDStackView, *txnIDLabel, data.txnId());
  showRow(*utrStackView, *utrLabel, data.utr());
  showRow(*merchantVPAStackView, *payerVPALabel, data.merchantVPA());
  showRow(*payerNameStackView, *payerNameLabel, data.customerName());
  showRow(*descriptionStackView, *descriptionLabel, data.desc());
  // The row is tested after masking, so it shows whenever maskedMobileNumber returns text.
  showRow(*contactNoStackView, *contactNoLabel, maskedMobileNumber(data.contactNo()));
  const auto reference = data.bankReferenceId();
  // The literal text "null" counts as empty and hides the reference row.
  showRow(*referenceStackView, *referenceLabel, reference == "null" ? "" : reference);
  // The TID line always shows, ending in an empty id when there is none.
  tidLabel->setText(localize("TID") + " : " + data.terminalID());
}

// The brand icon goes to the first image view and the kind icon to the second.
void PaymentModesStatusVC::updateCardRow() {
  const auto row = receipt::cardRow(inputs.transactionData);
  cardNumberStackView->hidden = !row.shown;
  if (row.shown) {
    cardNoTextLabel->setText(localize(row.caption));
    cardNoLabel->setText(row.value);
    // The names are replaced only for a shown row; a hidden row keeps the names stored before, and
    // the image views below are still set from them.
    cardIconImageView1 = row.kindIcon;
    cardIconImageView2 = row.brandIcon;
  }
  const auto image = [](const std::optional<std::string>& name) {
    return name ? std::optional<Image>(Image::named(*name)) : std::nullopt;
  };
  // The names are crossed here: cardIconImageView2 holds the brand icon and feeds the first image
  // view.
  cardImageView1->image = image(cardIconImageView2);
  cardImageView2->image = image(cardIconImageView1);
  // An empty badge would show as a blank disc.
  cardImageView1->hidden = !cardImageView1->image;
  cardImageView2->hidden = !cardImageView2->image;
}

void PaymentModesStatusVC::actionButtonTapped() {
  // A tap does nothing unless the button reads the localised "Go to payments".
  if (actionButton->title() != localize("Go to payments")) return;
  // This shared flag is set before leaving, so it is already in place when the delegate is told.
  KassioState::shared().scrollDashboardToBottom = true;
  tellDelegateAndLeave();
}

// Returns null without the shared networkManager. transactionData and paymentApp are left empty,
// so the card row and banner get no dashboard data.
std::shared_ptr<PaymentModesStatusVC> PaymentModesStatusVC::forPayment(PaymentModeStatusDataModel::Fields fields,
                                                                     std::weak_ptr<PaymentModeStatusDelegate> delegate,
                                                                     std::string selectedTID) {
  const auto& state = KassioState::shared();
  if (!state.networkManager) return nullptr;
  return make({.data = std::make_shared<PaymentModeStatusDataModel>(std::move(fields)),
               .delegate = std::move(delegate),
               .api = state.authMPosAPI,
               .resendApi = std::make_shared<ResendReceiptAPI>(ResendReceiptAPI{state.networkManager}),
               .selectedTID = std::move(selectedTID)});
}

void PaymentModesStatusVC::closeButtonTapped() { tellDelegateAndLeave(); }

void PaymentModesStatusVC::tellDelegateAndLeave() {
  // The delegate is told while the screen is still on the navigation stack; without a navigation
  // controller nothing is popped.
  if (auto delegate = inputs.delegate.lock()) delegate->paymentModeStatusDidClose();
  if (auto* stack = navigationController()) stack->popViewController(true);
}

std::vector<std::uint8_t> PaymentModesStatusVC::captureReceipt() {
  // The flag must be on for the update before the capture and off for the one after; both updates
  // rewrite every label, not just the branding.
  isCapturingReceipt = true;
  update();
  auto png = ViewImageCapture::png(*topStackView);
  isCapturingReceipt = false;
  update();
  return png;
}

void PaymentModesStatusVC::dwonloadButtonAction() {
  // Deferred to the run loop's next turn, so the tap finishes before the capture's two updates
  // run.
  Platform::current().runLoop->async(weakly(this, [](Self& screen) {
    auto png = screen.captureReceipt();
    // An empty capture saves nothing and shows no alert.
    if (png.empty()) return;
    ViewImageCapture::saveToPhotoLibrary(std::move(png), weakly(&screen, &Self::imageDidFinishSaving));
  }));
}

void PaymentModesStatusVC::shareButtonAction() {
  Platform::current().runLoop->async(weakly(this, [](Self& screen) {
    // Shares the capture as it comes, even when empty, anchored to the screen's view.
    ViewImageCapture::share(screen.captureReceipt(), screen, screen.view().get());
  }));
}

void PaymentModesStatusVC::imageDidFinishSaving(std::optional<std::string> error) {
  // The error text is shown as given; only the titles and the success message are localised.
  if (error)
    showAlert(localize("Save error"), *error, true);
  else
    showAlert(localize("Saved!"), localize("Transaction Status successfully saved in your Photos"), true);
}

}  // namespace kassio
