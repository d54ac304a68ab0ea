#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kassio/entry/SelectedTid.h"
#include "kassio/platform/json/JsonField.h"
#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/Image.h"
#include "kassio/platform/ui/ImageView.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/StackView.h"
#include "kassio/status/PaymentModeStatusDelegate.h"
#include "kassio/terminals/QRCodeVCDelegate.h"
#include "kassio/transactions/QRPayResponse.h"
#include "kassio/transactions/TransactionDelegate.h"

namespace kassio {

// The "QR Scan & Pay" screen: the dynamic Bharat QR code the bank made for one payment, with the
// amount, the terminal and its outlet. The merchant saves or shares the QR card as a picture,
// closes the screen, or moves the payment to another terminal, for which a new code is asked
// and shown in place; a refused request opens the failed payment's status screen.
class QRCodeVC final : public platform::Screen, public PaymentModeStatusDelegate {
  KASSIO_SCREEN(QRCodeVC)
 public:
  struct Inputs {
    std::string payeeName{};  // kept; not shown
    std::string mobileNumber{};
    std::string amount{};    // as the creator had it
    std::string qrBase64{};  // the first QR image, base64
    std::string desc{};
    std::string redeemptionId{};
    std::optional<SelectedTid> selectedTid{};  // the terminal the screen was made for

    static constexpr auto jsonFields = std::make_tuple(
        platform::jsonField("payeeName", &Inputs::payeeName), platform::jsonField("mobileNumber", &Inputs::mobileNumber),
        platform::jsonField("amount", &Inputs::amount), platform::jsonField("desc", &Inputs::desc),
        platform::jsonField("redeemptionId", &Inputs::redeemptionId),
        platform::jsonField("selectedTid", &Inputs::selectedTid));
  };
  static std::shared_ptr<Self> make(Inputs inputs);
  // instantiate(payeeName:mobileNumber:amount:qrBase64:desc:redeemptionId:selectedTid:)
  static std::shared_ptr<Self> instantiate(std::string payeeName, std::string mobileNumber, std::string amount,
                                           std::string qrBase64, std::string desc, std::string redeemptionId,
                                           std::optional<SelectedTid> selectedTid);

  Inputs inputs;
  std::string tid;          // the terminal the shown code belongs to
  std::string companyName;  // its outlet's trading name
  std::optional<platform::Image> qrImage;  // none: the data was not an image
  std::weak_ptr<QRCodeVCDelegate> delegate;
  std::shared_ptr<TransactionDelegate> transactionDelegate;
  static constexpr auto stateFields = std::make_tuple(platform::jsonField("tid", &Self::tid),
                                                      platform::jsonField("companyName", &Self::companyName));

  KASSIO_OUTLET(platform::View, backgroundView);
  KASSIO_OUTLET(platform::StackView, navBarView);
  KASSIO_OUTLET(platform::Button, closeButton);
  KASSIO_OUTLET(platform::Label, titleLabel);
  KASSIO_OUTLET(platform::StackView, qrContentView);
  KASSIO_OUTLET(platform::StackView, downloadableView);
  KASSIO_OUTLET(platform::Label, companyNameLabel);
  KASSIO_OUTLET(platform::Label, amtLabel);
  KASSIO_OUTLET(platform::ImageView, qrCodeImageView);
  KASSIO_OUTLET(platform::Label, shareTitleLabel);
  KASSIO_OUTLET(platform::Label, tidLabel);
  KASSIO_OUTLET(platform::Button, tidButton);
  KASSIO_OUTLET(platform::Label, collectPaymentLabel);
  KASSIO_OUTLET(platform::StackView, emailContView);
  KASSIO_OUTLET(platform::Button, downloadButton);
  KASSIO_OUTLET(platform::Button, newShareButton);

  void closeButtonTapped();
  void downloadBtnAction();
  void shareButtonTapped();
  void newShareButtonAction();
  void tidBtnClicked();
  // image:didFinishSavingWithError:contextInfo: — no error, or the platform's description.
  void imageDidFinishSaving(std::optional<std::string> error);

  // The failed payment's status screen was left: back to the QR code.
  void paymentModeStatusDidClose() override;

  // The image in base64 text or in raw bytes; none when the bytes are not a PNG or JPEG file.
  static std::optional<platform::Image> qrImageFromBase64(const std::string& text);
  static std::optional<platform::Image> qrImageFromData(const std::vector<std::uint8_t>& bytes);
  // The amount as the regeneration sends it: without "$" and its grouping commas, and two
  // decimals when it has a fraction.
  static std::string regenerationAmount(const std::string& amount);

 protected:
  void loadView() override;
  void viewDidLoad() override;
  void update() override;

 private:
  void didChooseTID(const std::string& chosen);
  void regenerateQRCode();
  void didRegenerate(const QRPayResponse& response);
  void showFailedPayment(const QRPayResponse& response);
  void shareQRCode();

  KASSIO_OUTLET(platform::StackView, tidRow);
  KASSIO_OUTLET(platform::StackView, appsCentre);
  KASSIO_OUTLET(platform::StackView, appsRow);
};

}  // namespace kassio
