#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "kassio/platform/json/JsonField.h"
#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/ImageView.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/StackView.h"

namespace kassio {

// The "Static QR" screen: the printed-style QR code of one terminal, which any payment app scans
// for any amount, with the outlet's name. The image comes from the address in the terminal list
// through the platform's image loader; nothing is asked of the bank. The merchant may move to
// another terminal with a static QR code, save or share the QR card, or go back.
class ScanQRCodeVC final : public platform::Screen {
  KASSIO_SCREEN(ScanQRCodeVC)
 public:
  static std::shared_ptr<Self> instantiate(std::string tidName);

  std::string tidName;  // the terminal whose code is shown
  static constexpr auto stateFields = std::make_tuple(platform::jsonField("tidName", &Self::tidName));

  KASSIO_OUTLET(platform::View, backgroundView);
  KASSIO_OUTLET(platform::Button, backButton);
  KASSIO_OUTLET(platform::Label, staticQrLabel);
  KASSIO_OUTLET(platform::Button, shareButton);
  KASSIO_OUTLET(platform::StackView, qrCodeBackView);
  KASSIO_OUTLET(platform::StackView, downloadableView);
  KASSIO_OUTLET(platform::Label, lblOutletName);
  KASSIO_OUTLET(platform::ImageView, qrCodeImageView);
  KASSIO_OUTLET(platform::Label, qrWithAnyLabel);
  KASSIO_OUTLET(platform::StackView, containersView);
  KASSIO_OUTLET(platform::Label, lblTID);
  KASSIO_OUTLET(platform::Label, lblAddress);
  KASSIO_OUTLET(platform::Button, tidButton);
  KASSIO_OUTLET(platform::Label, lblCollectPaymentStatic);
  KASSIO_OUTLET(platform::StackView, emailContView);
  KASSIO_OUTLET(platform::Button, downloadButton);

  void tidBtnClicked();
  void downloadBtnAction();
  void shareButtonAction();
  void backButtonAction();
  // image:didFinishSavingWithError:contextInfo: — no error, or the platform's description.
  void imageDidFinishSaving(std::optional<std::string> error);

 protected:
  void loadView() override;
  void viewDidLoad() override;
  void update() override;

 private:
  KASSIO_OUTLET(platform::StackView, navBarView);
  KASSIO_OUTLET(platform::StackView, tidRow);

  void showTerminal(const std::string& tid);
  void didChooseTID(const std::string& chosen);
  void showSaveOutcome(const std::string& title, const std::string& message, const std::string& button);

  std::string tidText_;  // lblTID's text: localised at loading, "TID : " after a change
};

}  // namespace kassio
