/*
 * Shows a Bharat QR code for one payment and lets the merchant save it, share it or move it to
 * another terminal. The code arrives as base64 and is accepted only as PNG or JPEG. viewDidLoad
 * and didChooseTID set the tid, companyName and qrImage state, and update copies that state into
 * the labels. Choosing a new terminal through SelectTIDsVC regenerates the code via
 * transactionDelegate->qrPay. didRegenerate either replaces the image or presents a failed-payment
 * status screen. Saving and sharing capture downloadableView as PNG.
 */
#include "kassio/terminals/QRCodeVC.h"

#include <algorithm>
#include <array>

#include "kassio/dashboard/NumberExtensions.h"
#include "kassio/entry/KassioState.h"
#include "kassio/payment/PaymentModeValidator.h"
#include "kassio/platform/foundation/Weakly.h"
#include "kassio/platform/text/Base64.h"
#include "kassio/platform/text/DecimalReading.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/Elements.h"
#include "kassio/platform/ui/NavigationController.h"
#include "kassio/status/PaymentModesStatusVC.h"
#include "kassio/terminals/PaymentAppBadges.h"
#include "kassio/terminals/SelectTIDsVC.h"
#include "kassio/transactions/PaymentModeStatusDataModel.h"
#include "kassio/transactions/PaymentModeTransactionDelegate.h"
#include "kassio/transactions/RequestTimestamp.h"
#include "kassio/ui/AlertPresenter.h"
#include "kassio/ui/ViewImageCapture.h"
#include "kassio/ui/ModuleColors.h"

namespace kassio {

using namespace platform;

namespace {


// The size check comes first, so std::equal never reads past a short buffer.
bool startsWith(const std::vector<std::uint8_t>& bytes, std::initializer_list<std::uint8_t> signature) {
  return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

// The trading name of the last terminal-list entry under `tid`; none when no entry has the TID
// or the module holds no terminal list.
std::optional<std::string> tradingName(const std::string& tid) {
  // When several entries share the TID, the loop keeps the last one.
  const auto& list = KassioState::shared().terminalListResponse();
  if (!list) return std::nullopt;
  std::optional<std::string> name;
  for (const auto& terminals : list->terminals)
    for (const auto& [number, info] : terminals)
      if (number == tid) name = info.dba.value_or("");
  return name;
}

}  // namespace

std::shared_ptr<QRCodeVC> QRCodeVC::make(Inputs inputs) {
  auto screen = makeScreen<Self>(std::move(inputs));
  // Both make paths set the delegate, so regeneration works whichever way the screen was built.
  screen->transactionDelegate = std::make_shared<PaymentModeTransactionDelegate>();
  return screen;
}

std::shared_ptr<QRCodeVC> QRCodeVC::instantiate(std::string payeeName, std::string mobileNumber, std::string amount,
                                                std::string qrBase64, std::string desc, std::string redeemptionId,
                                                std::optional<SelectedTid> selectedTid) {
  return make({std::move(payeeName), std::move(mobileNumber), std::move(amount), std::move(qrBase64), std::move(desc),
               std::move(redeemptionId), std::move(selectedTid)});
}

std::optional<Image> QRCodeVC::qrImageFromData(const std::vector<std::uint8_t>& bytes) {
  // The standard 8-byte PNG signature and the 3-byte JPEG start are checked before decoding. Other
  // data gives no image.
  const bool png = startsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
  const bool jpeg = startsWith(bytes, {0xFF, 0xD8, 0xFF});
  if (!png && !jpeg) return std::nullopt;
  return Image::fromData(bytes);
}

std::optional<Image> QRCodeVC::qrImageFromBase64(const std::string& text) {
  auto bytes = base64Decode(text);
  // Text that is not valid base64 gives no image instead of failing.
  return bytes ? qrImageFromData(*bytes) : std::nullopt;
}

std::string QRCodeVC::regenerationAmount(const std::string& amount) {
  std::string text = amount;
  // Only "$" triggers the stripping. For example, "$1,234.50" becomes "1234.50", while "1,234"
  // keeps its comma.
  if (text.find('$') != std::string::npos) std::erase_if(text, [](char c) { return c == '$' || c == ','; });
  // Only amounts with a decimal point are rounded, to two places. Unreadable text becomes 0, while
  // "$500" passes through as "500".
  if (text.find('.') != std::string::npos) text = roundToDecimalPoint(readDecimal(text).value_or(0), 2);
  return text;
}

// A blue page with the title bar; below it a white sheet holding the QR card (the part that is
// saved and shared), the payment apps that scan it, and the save and share buttons.
void QRCodeVC::loadView() {
  // The layout is fixed for a 390×844 page. The sheet starts at 104 and is 740 tall, so it reaches
  // the bottom exactly.
  setView(makeView({.box = {.size = {390, 844}}}));
  add(backgroundView, makeView({.box = {.size = {390, 844}, .background = palette::brand}}));
  auto& bar = add(navBarView, makeStack({.axis = LayoutAxis::horizontal, .spacing = 12,
                                         .box = {.origin = {16, 48}, .size = {358, 40}}}));
  onTap(add(closeButton, bar,
            makeButton({.image = Image::named("imgRedClose").withRenderingMode(ImageRenderingMode::alwaysTemplate),
                        .box = {.size = {32, 32}}})),
        KASSIO_ACTION(closeButtonTapped));
  closeButton->tintColor = Color::white();
  add(titleLabel, bar, makeLabel({.font = Font{"Inter-SemiBold", 18}, .color = Color::white()}));

  auto& sheet = add(qrContentView, makeStack({.spacing = 16, .box = {.origin = {0, 104}, .size = {390, 740},
                                                                     .background = Color::white(),
                                                                     .cornerRadius = 20}}));
  // Only the top corners are rounded, so the sheet looks attached to the bottom edge.
  sheet.maskedCorners = minXMinYCorner | maxXMinYCorner;

  auto& card = add(downloadableView, sheet,
                   makeStack({.spacing = 10, .box = {.background = Color::white(), .cornerRadius = 15,
                                                     .border = palette::line, .borderWidth = 1}}));
  const LabelStyle centred{.font = Font{"Inter-SemiBold", 16}, .color = palette::text, .alignment = TextAlignment::center};
  add(companyNameLabel, card, makeLabel(centred));
  add(amtLabel, card, makeLabel({.color = palette::text, .alignment = TextAlignment::center}));
  add(qrCodeImageView, card, makeImageView({.box = {.size = {240, 240}}}));
  add(shareTitleLabel, card, makeLabel({.font = Font{"Inter-Medium", 14}, .color = palette::brand,
                                        .alignment = TextAlignment::center}));
  auto& tidLine = add(tidRow, card, makeStack({.axis = LayoutAxis::horizontal, .spacing = 8}));
  add(tidLabel, tidLine, makeLabel({.font = Font{"Inter-Regular", 13}, .color = palette::caption}));
  onTap(add(tidButton, tidLine,
            makeButton({.font = Font{"Inter-SemiBold", 13}, .titleColor = palette::brand, .box = {.size = {80, 28}}})),
        KASSIO_ACTION(tidBtnClicked));

  add(collectPaymentLabel, sheet, makeLabel({.font = Font{"Inter-Regular", 13}, .color = palette::caption, .lines = 0,
                                             .alignment = TextAlignment::center}));
  // Centred between two flexible margins.
  auto& appsLine = add(appsCentre, sheet, makeStack({.axis = LayoutAxis::horizontal}));
  // These two empty views act as the flexible margins around the fixed 164-point badge row.
  appsLine.addSubview(makeView());
  auto& apps = add(appsRow, appsLine, makeStack({.axis = LayoutAxis::horizontal, .spacing = 12,
                                                  .box = {.size = {164, 32}}}));
  appsLine.addSubview(makeView());
  addPaymentAppBadges(apps);

  auto& buttons = add(emailContView, sheet, makeStack({.axis = LayoutAxis::horizontal, .spacing = 12}));
  const ButtonStyle outlined{.font = Font{"Inter-SemiBold", 14}, .titleColor = palette::brand,
                             .box = {.size = {0, 48}, .background = Color::white(), .cornerRadius = 13,
                                     .border = palette::brand, .borderWidth = 1}};
  onTap(add(downloadButton, buttons, makeButton(outlined)), KASSIO_ACTION(downloadBtnAction));
  onTap(add(newShareButton, buttons, makeButton(outlined)), KASSIO_ACTION(newShareButtonAction));
  registerAction(KASSIO_ACTION(shareButtonTapped));
}

void QRCodeVC::viewDidLoad() {
  // Without a selected terminal, the TID is empty and no trading name is found.
  const auto terminal = inputs.selectedTid ? inputs.selectedTid->tid : std::string();
  // companyName keeps its earlier value when the TID is not in the terminal list.
  if (auto name = tradingName(terminal)) companyName = std::move(*name);
  tid = terminal;
  // If decoding or the signature check fails, qrImage is empty and the image view shows nothing.
  qrImage = qrImageFromBase64(inputs.qrBase64);
}

void QRCodeVC::update() {
  titleLabel->setText(localize("QR Scan & Pay"));
  shareTitleLabel->setText(localize("Scan & Pay"));
  collectPaymentLabel->setText(localize("Collect payments from any of these apps"));
  // The font falls back to a default AppFont when the module has none set.
  const auto font = KassioState::shared().appFont.value_or(AppFont{}).interSemiBold(24);
  // Read as the regeneration sends it, so an amount written with "$" and commas is not shown as 0.
  const auto amount = readDecimal(regenerationAmount(inputs.amount)).value_or(0);
  // The same font is passed for all three parts of the currency text.
  amtLabel->setAttributedText(toCurrencyString(amount, "$", {font, font, font}, 2));
  companyNameLabel->setText(companyName);
  tidLabel->setText("TID : " + tid);
  tidButton->setTitle(localize("Change"));
  qrCodeImageView->image = qrImage;
  downloadButton->setTitle(localize("Save"));
  newShareButton->setTitle(localize("Share"));
}

void QRCodeVC::closeButtonTapped() {
  // The delegate is held weakly and told only after the dismissal finishes. A delegate already
  // gone is skipped.
  dismiss(true, [delegate = delegate] {
    if (auto told = delegate.lock()) told->qrCodeVCDidClose();
  });
}

void QRCodeVC::downloadBtnAction() {
  auto png = ViewImageCapture::png(*downloadableView);
  // Nothing to keep: saying "Saved!" would be untrue.
  if (png.empty()) return imageDidFinishSaving(localize("The QR code could not be captured."));
  // Saving is asynchronous, and the result reaches imageDidFinishSaving as an error text or none.
  ViewImageCapture::saveToPhotoLibrary(std::move(png), weakly(this, &Self::imageDidFinishSaving));
}

void QRCodeVC::imageDidFinishSaving(std::optional<std::string> error) {
  // The screen passes itself so the alert is presented from this screen.
  auto self = std::static_pointer_cast<Screen>(shared_from_this());
  if (error)
    showAlert(localize("Save error"), *error, true, self);
  else
    showAlert(localize("Saved!"), localize("QR code successfully saved in your Photos"), true, self);
}

void QRCodeVC::shareButtonTapped() { shareQRCode(); }

void QRCodeVC::newShareButtonAction() { shareQRCode(); }

// The capture is taken fresh, so a regenerated code or changed TID is shared as currently shown.
void QRCodeVC::shareQRCode() { ViewImageCapture::share(ViewImageCapture::png(*downloadableView), *this, view().get()); }

// The picker marks the terminal the screen was made for, not the one chosen last.
void QRCodeVC::tidBtnClicked() {
  auto* stack = navigationController();
  // Without a navigation controller, the picker cannot be presented and the tap does nothing.
  if (!stack) return;
  // The picker is tied to Bharat QR, and its choice returns through weakly to didChooseTID.
  auto picker = SelectTIDsVC::make({.mode = PaymentModeType::bharatQr,
                                    .tid = inputs.selectedTid ? inputs.selectedTid->tid : std::string(),
                                    .completion = weakly(this, &Self::didChooseTID)});
  picker->modalPresentationStyle = ModalPresentationStyle::overFullScreen;
  stack->present(picker, true);
}

void QRCodeVC::didChooseTID(const std::string& chosen) {
  tid = chosen;
  // A TID absent from the terminal list still updates the TID label. It keeps the old company name
  // and asks for no new code.
  auto name = tradingName(chosen);
  if (name) companyName = std::move(*name);
  update();
  // One payment moves to one terminal: a TID listed twice asks for one new code, not two.
  if (name) regenerateQRCode();
}

void QRCodeVC::regenerateQRCode() {
  // The amount goes through the same normalisation as the displayed figure. The validator returns
  // the amount and mobile number actually sent.
  const auto checked = PaymentModeValidator().validateQrEntry(regenerationAmount(inputs.amount), inputs.mobileNumber);
  // Validation failures show the validator's message as a localised title and stop before any
  // request.
  if (!checked.passed()) return showAlert(localize(*checked.message), std::string{}, true);
  // Without a delegate, nothing is sent and the current code stays on screen.
  if (!transactionDelegate) return;
  transactionDelegate->qrPay(tid, checked.amount, inputs.desc, checked.mobile, requestTimestamp(), "1", "",
                             inputs.redeemptionId, weakly(this, &Self::didRegenerate));
}

void QRCodeVC::didRegenerate(const QRPayResponse& response) {
  if (!response.success) return showFailedPayment(response);
  // A success without data, or with data that is not PNG or JPEG, clears the image instead of
  // keeping the old code.
  qrImage = response.data ? qrImageFromData(*response.data) : std::nullopt;
  update();
}

void QRCodeVC::showFailedPayment(const QRPayResponse& response) {
  const auto& state = KassioState::shared();
  // Without both services, the failure is not shown at all.
  if (!state.networkManager || !state.authMPosAPI) return;
  auto failed = std::make_shared<PaymentModeStatusDataModel>(PaymentModeStatusDataModel::Fields{
      .amount = inputs.amount,
      .paymentMode = localize("Bharat QR"),
      .contactNo = inputs.mobileNumber,
      .status = "Failed",
      .statusMessage = inputs.desc,
      .terminalID = tid,
      .redemptionData = inputs.redeemptionId,
      .payerVPA = response.payerVpa.value_or("")});
  auto status = PaymentModesStatusVC::make(
      {.data = std::move(failed),
       .delegate = std::dynamic_pointer_cast<PaymentModeStatusDelegate>(shared_from_this()),
       .api = state.authMPosAPI,
       .resendApi = std::make_shared<ResendReceiptAPI>(ResendReceiptAPI{state.networkManager}),
       .selectedTID = tid});
  status->modalPresentationStyle = ModalPresentationStyle::fullScreen;
  present(status, true);
}

// Shown on its own, the status screen has no stack to pop: taking it away is this screen's part.
void QRCodeVC::paymentModeStatusDidClose() {
  // Dismissal happens only while something is presented, so a stray call leaves this screen itself
  // in place.
  if (presentedScreen()) dismiss(true);
}

}  // namespace kassio
