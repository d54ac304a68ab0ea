/*
 * Shows one terminal's static QR code. instantiate stores the TID, and loadView builds the layout.
 * viewDidLoad forms the TID caption and calls showTerminal, which sets the outlet name and hands
 * the code's address from the terminal list to the platform image loader; update writes every
 * fixed text. Changing the terminal presents the TID sheet, stores its answer, and reruns update
 * and showTerminal. Save and share both capture only the card as a PNG.
 */
#include "kassio/terminals/ScanQRCodeVC.h"

#include "kassio/entry/KassioState.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/Weakly.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/AlertController.h"
#include "kassio/platform/ui/Elements.h"
#include "kassio/platform/ui/ImageLoader.h"
#include "kassio/platform/ui/NavigationController.h"
#include "kassio/terminals/PaymentAppBadges.h"
#include "kassio/terminals/SelectTIDsVC.h"
#include "kassio/ui/ModuleColors.h"
#include "kassio/ui/ViewImageCapture.h"

namespace kassio {

using namespace platform;

std::shared_ptr<ScanQRCodeVC> ScanQRCodeVC::instantiate(std::string tidName) {
  // Only tidName is set here; the views come from loadView and their texts from viewDidLoad and
  // update.
  auto screen = std::make_shared<Self>();
  screen->tidName = std::move(tidName);
  return screen;
}

// A blue page with the title bar; below it a white sheet holding the QR card (the part that is
// saved and shared), the payment apps that scan it, and the save and share buttons.
void ScanQRCodeVC::loadView() {
  setView(makeView({.box = {.size = {390, 844}, .background = palette::brand}}));
  auto& bar = add(navBarView, makeStack({.axis = LayoutAxis::horizontal, .spacing = 12,
                                         .box = {.origin = {16, 48}, .size = {358, 40}}}));
  // The close image is drawn as a template so that the white tint set just after colours it.
  onTap(add(backButton, bar,
            makeButton({.image = Image::named("imgRedClose").withRenderingMode(ImageRenderingMode::alwaysTemplate),
                        .box = {.size = {32, 32}}})),
        KASSIO_ACTION(backButtonAction));
  backButton->tintColor = Color::white();
  add(staticQrLabel, bar, makeLabel({.font = Font{"Inter-SemiBold", 18}, .color = Color::white()}));

  // The bar spans 48 to 88 points, so the sheet starting at 104 leaves a 16-point gap below it.
  auto& sheet = add(backgroundView, makeStack({.spacing = 16, .box = {.origin = {0, 104}, .size = {390, 740},
                                                                      .background = Color::white()}}));
  // This card is the only view captured for saving and sharing, so whatever is added to it ends up
  // in the picture.
  auto& card = add(downloadableView, sheet,
                   makeStack({.spacing = 10, .box = {.background = Color::white(), .cornerRadius = 15,
                                                     .border = palette::line, .borderWidth = 1}}));
  add(lblOutletName, card, makeLabel({.font = Font{"Inter-SemiBold", 16}, .color = palette::text,
                                      .alignment = TextAlignment::center}));
  auto& qrBack = add(qrCodeBackView, card, makeStack({.axis = LayoutAxis::horizontal}));
  // Empty views on both sides of the 240-point image keep it centred in the row.
  qrBack.addSubview(makeView());
  add(qrCodeImageView, qrBack, makeImageView({.box = {.size = {240, 240}}}));
  qrBack.addSubview(makeView());
  add(qrWithAnyLabel, card, makeLabel({.font = Font{"Inter-Medium", 14}, .color = palette::brand,
                                       .alignment = TextAlignment::center}));
  auto& tidLine = add(tidRow, card, makeStack({.axis = LayoutAxis::horizontal, .spacing = 8}));
  auto& terminal = add(containersView, tidLine, makeStack({.spacing = 2}));
  add(lblTID, terminal, makeLabel({.font = Font{"Inter-Regular", 13}, .color = palette::caption}));
  add(lblAddress, terminal, makeLabel({.font = Font{"Inter-Regular", 12}, .color = palette::caption}));
  onTap(add(tidButton, tidLine,
            makeButton({.font = Font{"Inter-SemiBold", 13}, .titleColor = palette::brand, .box = {.size = {80, 28}}})),
        KASSIO_ACTION(tidBtnClicked));

  add(lblCollectPaymentStatic, sheet, makeLabel({.font = Font{"Inter-Regular", 13}, .color = palette::caption,
                                                 .lines = 0, .alignment = TextAlignment::center}));
  // The badges centred between two flexible margins.
  auto appsLine = makeStack({.axis = LayoutAxis::horizontal});
  sheet.addSubview(appsLine);
  appsLine->addSubview(makeView());
  auto apps = makeStack({.axis = LayoutAxis::horizontal, .spacing = 12, .box = {.size = {164, 32}}});
  appsLine->addSubview(apps);
  appsLine->addSubview(makeView());
  addPaymentAppBadges(*apps);

  auto& buttons = add(emailContView, sheet, makeStack({.axis = LayoutAxis::horizontal, .spacing = 12}));
  const ButtonStyle outlined{.font = Font{"Inter-SemiBold", 14}, .titleColor = palette::brand,
                             .box = {.size = {0, 48}, .background = Color::white(), .cornerRadius = 13,
                                     .border = palette::brand, .borderWidth = 1}};
  onTap(add(downloadButton, buttons, makeButton(outlined)), KASSIO_ACTION(downloadBtnAction));
  onTap(add(shareButton, buttons, makeButton(outlined)), KASSIO_ACTION(shareButtonAction));
}

void ScanQRCodeVC::viewDidLoad() {
  // A localised label, " : " and the TID; didChooseTID later replaces this with an unlocalised
  // "TID : " prefix.
  tidText_ = localize("TID") + " : " + tidName;
  // Rounded on its two top corners only.
  backgroundView->cornerRadius = 20;
  backgroundView->clipsToBounds = true;
  backgroundView->maskedCorners = minXMinYCorner | maxXMinYCorner;
  // Sets the outlet name and starts loading the image for the initial TID.
  showTerminal(tidName);
}

void ScanQRCodeVC::update() {
  lblTID->setText(tidText_);
  // lblAddress shows tidName itself; showTerminal never sets it.
  lblAddress->setText(tidName);
  staticQrLabel->setText(localize("Static QR"));
  qrWithAnyLabel->setText(localize("Scan & Pay"));
  lblCollectPaymentStatic->setText(localize("Collect payments from any of these apps"));
  tidButton->setTitle(localize("Change"));
  downloadButton->setTitle(localize("Save"));
  shareButton->setTitle(localize("Share"));
}

// The outlet's name and the code's address from the terminal list; the last entry for the TID
// wins, and without one the screen keeps what it showed.
void ScanQRCodeVC::showTerminal(const std::string& tid) {
  const auto& list = KassioState::shared().terminalListResponse();
  // Without a loaded terminal list, the outlet name and image stay as they were.
  if (!list) return;
  auto loader = Platform::current().imageLoader;
  for (const auto& terminals : list->terminals) {
    for (const auto& [key, terminal] : terminals) {
      if (key != tid) continue;
      // A terminal without a trading name blanks the label rather than keeping the previous
      // outlet's name.
      lblOutletName->setText(terminal.dba.value_or(""));
      std::optional<std::string> address;
      // The address stays empty unless the terminal has payments with a QR section; even then it
      // is passed to the loader.
      if (terminal.payments && terminal.payments->qr) address = terminal.payments->qr->digitalStaticQRPath;
      // With no image loader on the platform, the previous image remains.
      if (loader) loader->load(qrCodeImageView.lock(), address);
    }
  }
}

// ---- Terminal ----

void ScanQRCodeVC::tidBtnClicked() {
  auto* stack = navigationController();
  // Outside a navigation stack, the button does nothing.
  if (!stack) return;
  // Static-QR mode limits the sheet to Bharat QR terminals that offer a static code, with this TID
  // preset unless a stored default replaces it; the completion runs once the sheet is dismissed.
  auto picker = SelectTIDsVC::make({.mode = PaymentModeType::bharatQr,
                                    .isFromStaticQR = true,
                                    .tid = tidName,
                                    .completion = weakly(this, &Self::didChooseTID)});
  picker->modalPresentationStyle = ModalPresentationStyle::overFullScreen;
  stack->present(picker, true);
}

void ScanQRCodeVC::didChooseTID(const std::string& chosen) {
  tidText_ = "TID : " + chosen;
  // Both values are set before update copies them into the labels; showTerminal then swaps the
  // name and image, or keeps the old ones when the chosen TID is not in the list.
  tidName = chosen;
  update();
  showTerminal(chosen);
}

// ---- Save, share, back ----

void ScanQRCodeVC::downloadBtnAction() {
  auto png = ViewImageCapture::png(*downloadableView);
  // Nothing to keep: saying "Saved!" would be untrue.
  if (png.empty()) return imageDidFinishSaving(localize("The QR code could not be captured."));
  // The outcome arrives later through imageDidFinishSaving, which also reports the capture failure
  // above.
  ViewImageCapture::saveToPhotoLibrary(std::move(png), weakly(this, &Self::imageDidFinishSaving));
}

void ScanQRCodeVC::imageDidFinishSaving(std::optional<std::string> error) {
  // Any error, the capture failure included, shows its text under "Save error".
  if (error) return showSaveOutcome(localize("Save error"), *error, localize("OK"));
  showSaveOutcome(localize("Saved!"), localize("QR code successfully saved in your Photos"), localize("Close"));
}

void ScanQRCodeVC::showSaveOutcome(const std::string& title, const std::string& message, const std::string& button) {
  auto alert = std::make_shared<AlertController>(title, message);
  // One action with no handler, so tapping it only closes the alert.
  alert->addAction({button, AlertActionStyle::defaultStyle, {}});
  present(alert, true);
}

// The card goes out without the buttons around it.
void ScanQRCodeVC::shareButtonAction() {
  // Both buttons are hidden only during the capture and are shown again before the share sheet
  // opens.
  shareButton->hidden = backButton->hidden = true;
  auto png = ViewImageCapture::png(*downloadableView);
  shareButton->hidden = backButton->hidden = false;
  ViewImageCapture::share(std::move(png), *this, view().get());
}

void ScanQRCodeVC::backButtonAction() {
  // A pushed screen pops back; a presented one dismisses itself.
  if (auto* stack = navigationController()) {
    stack->popViewController(true);
    return;
  }
  dismiss(true);
}

}  // namespace kassio
