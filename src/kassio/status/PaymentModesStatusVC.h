#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kassio/dashboard/TransactionParam.h"
#include "kassio/dashboard/paymentApp.h"
#include "kassio/platform/json/JsonField.h"
#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/ImageView.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/LayoutConstraint.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/ScrollView.h"
#include "kassio/platform/ui/StackView.h"
#include "kassio/status/PaymentModeStatusDelegate.h"
#include "kassio/transactions/PaymentModeStatusDataModel.h"

namespace kassio {

class AuthMPosAPI;
class NetlaneManager;
class PaymentStatusBannerViewController;

// What a creator may hand the status screen for resending a receipt: the networking manager.
struct ResendReceiptAPI {
  std::shared_ptr<NetlaneManager> netlane;
};

// The receipt of one payment: amount, mode, status, time, identifiers, settlement, card or UPI
// details and the offer redeemed on it. The merchant saves or shares it as an image, closes it,
// or goes on to the payments list. It shows the state it was given and never refreshes.
class PaymentModesStatusVC final : public platform::Screen {
  KASSIO_SCREEN(PaymentModesStatusVC)
 public:
  struct Inputs {
    std::shared_ptr<const PaymentModeStatusDataModelProtocol> data{};  // none: nothing to show
    std::optional<TransactionParam> transactionData{};  // from the dashboard: banner, card and UPI rows
    std::weak_ptr<PaymentModeStatusDelegate> delegate{};
    // Kept for the creator; the screen does not read them.
    std::optional<kassio::paymentApp> paymentApp{};
    std::shared_ptr<AuthMPosAPI> api{};
    std::shared_ptr<ResendReceiptAPI> resendApi{};
    std::string selectedTID{};

    static constexpr auto jsonFields = std::make_tuple(platform::jsonField("data", &Inputs::data),
                                                       platform::jsonField("transactionData", &Inputs::transactionData),
                                                       platform::jsonField("paymentApp", &Inputs::paymentApp),
                                                       platform::jsonField("selectedTID", &Inputs::selectedTID));
  };
  static std::shared_ptr<Self> make(Inputs inputs) { return platform::makeScreen<Self>(std::move(inputs)); }
  // The receipt of a payment just taken, with the module's bank services; none without the
  // module's Netlane manager.
  static std::shared_ptr<Self> forPayment(PaymentModeStatusDataModel::Fields fields,
                                          std::weak_ptr<PaymentModeStatusDelegate> delegate, std::string selectedTID);

  Inputs inputs;
  // The card row's kind and brand icons, by asset name.
  std::optional<std::string> cardIconImageView1;
  std::optional<std::string> cardIconImageView2;
  // The bank's branding shows while the receipt is captured as an image.
  bool isCapturingReceipt = false;
  static constexpr auto stateFields =
      std::make_tuple(platform::jsonField("cardIconImageView1", &Self::cardIconImageView1),
                      platform::jsonField("cardIconImageView2", &Self::cardIconImageView2),
                      platform::jsonField("isCapturingReceipt", &Self::isCapturingReceipt));

  // The offer panel embedded when the payment carries a redemption; made on first use.
  const std::shared_ptr<PaymentStatusBannerViewController>& offerRedemptionBannerVC();

  KASSIO_OUTLET(platform::StackView, barStackView);
  KASSIO_OUTLET(platform::Label, titleLabel);
  KASSIO_OUTLET(platform::Button, closeButton);
  KASSIO_OUTLET(platform::ScrollView, shViewMain);
  KASSIO_OUTLET(platform::StackView, topStackView);
  KASSIO_OUTLET(platform::StackView, bgStackView);
  KASSIO_OUTLET(platform::ImageView, orvelloLogoView);
  KASSIO_OUTLET(platform::ImageView, velbankLogoView);
  KASSIO_OUTLET(platform::View, shTopLineView);
  KASSIO_OUTLET(platform::View, shBottomLineView);
  KASSIO_OUTLET(platform::LayoutConstraint, viewHightConstraint);
  KASSIO_OUTLET(platform::StackView, viewTopSection);
  KASSIO_OUTLET(platform::ImageView, imgStatus);
  KASSIO_OUTLET(platform::Label, lblStatus);
  KASSIO_OUTLET(platform::Label, amountTextLabel);
  KASSIO_OUTLET(platform::Label, amountLabel);
  KASSIO_OUTLET(platform::Label, timeLabel);
  KASSIO_OUTLET(platform::StackView, infoAlertView);
  KASSIO_OUTLET(platform::ImageView, infoAlertIcon);
  KASSIO_OUTLET(platform::Label, infoAlertLbl);
  KASSIO_OUTLET(platform::StackView, detailsView);
  KASSIO_OUTLET(platform::StackView, paymentModeStackView);
  KASSIO_OUTLET(platform::Label, paymentModeTextLabel);
  KASSIO_OUTLET(platform::Label, paymentModeLabel);
  KASSIO_OUTLET(platform::ImageView, imgPaymentMode);
  KASSIO_OUTLET(platform::Label, tidLabel);
  KASSIO_OUTLET(platform::StackView, txnIDStackView);
  KASSIO_OUTLET(platform::Label, txnIDTextLabel);
  KASSIO_OUTLET(platform::Label, txnIDLabel);
  KASSIO_OUTLET(platform::StackView, utrStackView);
  KASSIO_OUTLET(platform::Label, utrTextLabel);
  KASSIO_OUTLET(platform::Label, utrLabel);
  KASSIO_OUTLET(platform::StackView, merchantVPAStackView);
  KASSIO_OUTLET(platform::Label, merchantVPATextLabel);
  KASSIO_OUTLET(platform::Label, payerVPALabel);
  KASSIO_OUTLET(platform::StackView, settlementTypeStackView);
  KASSIO_OUTLET(platform::Label, settlementTypeTextLabel);
  KASSIO_OUTLET(platform::Button, settlementLabel);
  KASSIO_OUTLET(platform::StackView, cardNumberStackView);
  KASSIO_OUTLET(platform::Label, cardNoTextLabel);
  KASSIO_OUTLET(platform::Label, cardNoLabel);
  KASSIO_OUTLET(platform::ImageView, cardImageView1);
  KASSIO_OUTLET(platform::ImageView, cardImageView2);
  KASSIO_OUTLET(platform::StackView, contactNoStackView);
  KASSIO_OUTLET(platform::Label, contactNoTextLabel);
  KASSIO_OUTLET(platform::Label, contactNoLabel);
  KASSIO_OUTLET(platform::StackView, payerNameStackView);
  KASSIO_OUTLET(platform::Label, payerNameTextLabel);
  KASSIO_OUTLET(platform::Label, payerNameLabel);
  KASSIO_OUTLET(platform::StackView, referenceStackView);
  KASSIO_OUTLET(platform::Label, referenceTextLabel);
  KASSIO_OUTLET(platform::Label, referenceLabel);
  KASSIO_OUTLET(platform::StackView, descriptionStackView);
  KASSIO_OUTLET(platform::Label, descriptionTextLabel);
  KASSIO_OUTLET(platform::Label, descriptionLabel);
  KASSIO_OUTLET(platform::StackView, upiStackView);
  KASSIO_OUTLET(platform::View, viewOfferRedemption);
  KASSIO_OUTLET(platform::View, crossSaleView);
  KASSIO_OUTLET(platform::StackView, buttonStackView);
  KASSIO_OUTLET(platform::Button, downloadButton);
  KASSIO_OUTLET(platform::Button, shareButton);
  KASSIO_OUTLET(platform::Button, actionButton);

  void actionButtonTapped();
  void closeButtonTapped();
  void dwonloadButtonAction();
  void shareButtonAction();
  // The photo library's report on a save: no error, or the platform's description of it.
  void imageDidFinishSaving(std::optional<std::string> error);

 protected:
  void loadView() override;
  void viewDidLoad() override;
  void update() override;

 private:
  // The receipt with the bank's branding, as a PNG; empty when the capture yields nothing.
  std::vector<std::uint8_t> captureReceipt();
  platform::StackView& addRow(platform::Outlet<platform::StackView>& row, platform::Outlet<platform::Label>& caption,
                              platform::Outlet<platform::Label>& value, platform::View& parent);
  void tellDelegateAndLeave();
  void updateDetails(const PaymentModeStatusDataModelProtocol& data);
  void updateCardRow();

  std::shared_ptr<PaymentStatusBannerViewController> offerRedemptionBannerVC_;
};

}  // namespace kassio
