#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kassio/entry/AuthMPosAPI.h"
#include "kassio/entry/PaymentModeType.h"
#include "kassio/entry/SelectedTid.h"
#include "kassio/offers/OARPaymentOfferRedeemApiVC.h"
#include "kassio/paylater/CustomerRecogCollectionViewManager.h"
#include "kassio/platform/foundation/Subscription.h"
#include "kassio/platform/json/JsonField.h"
#include "kassio/platform/ui/ActivityIndicator.h"
#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/ContactsService.h"
#include "kassio/platform/ui/ImageView.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/ListView.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/StackView.h"
#include "kassio/platform/ui/TextField.h"
#include "kassio/status/PaymentModeStatusDelegate.h"
#include "kassio/terminals/QRCodeVCDelegate.h"
#include "kassio/transactions/PaymentModeStatusDataModel.h"
#include "kassio/transactions/TransactionDelegate.h"

namespace kassio {

// The form on which the merchant takes one payment in the mode picked before: the customer's
// mobile number, the amount (and for pay later the customer's name and address) and a
// description. While it is filled the form recognises returning customers, looks up pay-later
// customers and shows the offers that apply. Its action button sends the payment: Bharat QR opens
// the dynamic QR screen; cash, SMS pay and pay later open the payment status screen.
class PaymentModesDetailsVC final : public platform::Screen,
                                    public platform::TextFieldDelegate,
                                    public platform::ContactPickerDelegate,
                                    public QRCodeVCDelegate,
                                    public PaymentModeStatusDelegate {
  KASSIO_SCREEN(PaymentModesDetailsVC)
 public:
  struct Inputs {
    std::optional<PaymentModeType> paymentModeType{};
    std::shared_ptr<TransactionDelegate> transactionDelegate{};
    std::optional<SelectedTid> selectedTID{};
    std::string mobileNo{};
    std::string settleAmount = "0.00";
    std::string plCustId{};  // sent with every payment
    std::shared_ptr<AuthMPosAPI> api{};
    bool isPayLaterCome = false;  // settling a pay-later due: the amount is fixed

    static constexpr auto jsonFields = std::make_tuple(
        platform::jsonField("paymentModeType", &Inputs::paymentModeType),
        platform::jsonField("selectedTID", &Inputs::selectedTID), platform::jsonField("mobileNo", &Inputs::mobileNo),
        platform::jsonField("settleAmount", &Inputs::settleAmount), platform::jsonField("plCustId", &Inputs::plCustId),
        platform::jsonField("isPayLaterCome", &Inputs::isPayLaterCome));
  };
  static std::shared_ptr<Self> make(Inputs inputs);

  Inputs inputs;
  std::string payMode;  // the mode's name for the offer service
  std::optional<double> amount;  // payable amount in paise, as the offer strip last reported it
  bool isOfferApplied = false;
  std::optional<bool> isEligibleOfferAvail;
  int isTriedToApplyOfferStatus = -1;  // -1 not reported or reset, 0 no eligible offer, 1 eligible
  int isOfferAppliedSuccessFully = -1;
  bool isBack = false;  // closing: end-of-editing work is skipped
  bool isNew = false;   // the pay-later customer is new
  bool isCustomerRecognition = false;
  int selectedOptionID = -1;  // -1 none, 0 SMS link, 1 WhatsApp link, 2 UPI ID
  // What the screen shows besides the fields' own texts.
  bool showsOfferStrip = false;
  bool wantsOfferStrip = false;  // the form asked for the strip; it shows once an offer is eligible
  bool showsWelcome = false;        // a new customer
  bool showsKnownCustomer = false;  // a returning customer's spend
  std::optional<bool> upiVerified;  // none: not checked yet
  bool offersCrossSale = false;
  bool isAwaitingAnswer = false;  // a payment is on its way: the action button ignores touches
  bool isCollectingCash = false;
  static constexpr auto stateFields = std::make_tuple(
      platform::jsonField("payMode", &Self::payMode), platform::jsonField("amount", &Self::amount),
      platform::jsonField("isOfferApplied", &Self::isOfferApplied),
      platform::jsonField("isEligibleOfferAvail", &Self::isEligibleOfferAvail),
      platform::jsonField("isTriedToApplyOfferStatus", &Self::isTriedToApplyOfferStatus),
      platform::jsonField("isOfferAppliedSuccessFully", &Self::isOfferAppliedSuccessFully),
      platform::jsonField("isBack", &Self::isBack), platform::jsonField("isNew", &Self::isNew),
      platform::jsonField("isCustomerRecognition", &Self::isCustomerRecognition),
      platform::jsonField("selectedOptionID", &Self::selectedOptionID),
      platform::jsonField("isAwaitingAnswer", &Self::isAwaitingAnswer));

  // The offer strip of this payment and the returning-customer list's presenter; each made on
  // first use and kept for the screen's life.
  const std::shared_ptr<OARPaymentOfferRedeemApiVC>& paymentOfferBannerVC();
  const std::shared_ptr<CustomerRecogCollectionViewManager>& custRecogCollectionViewManager();

  KASSIO_OUTLET(platform::StackView, navBarView);
  KASSIO_OUTLET(platform::Label, titleLabel);
  KASSIO_OUTLET(platform::Button, closeButton);
  KASSIO_OUTLET(platform::View, mobileNoView);
  KASSIO_OUTLET(platform::StackView, mobileNumberStackView);
  KASSIO_OUTLET(platform::Label, mobileNumberLabel);
  KASSIO_OUTLET(platform::TextField, mobileNoTxt);
  KASSIO_OUTLET(platform::Button, contactListButton);
  KASSIO_OUTLET(platform::View, amountView);
  KASSIO_OUTLET(platform::StackView, amountStackView);
  KASSIO_OUTLET(platform::Label, amountLabel);
  KASSIO_OUTLET(platform::TextField, amountTxt);
  KASSIO_OUTLET(platform::View, nameView);
  KASSIO_OUTLET(platform::StackView, nameStackView);
  KASSIO_OUTLET(platform::Label, nameLabel);
  KASSIO_OUTLET(platform::TextField, nameTxt);
  KASSIO_OUTLET(platform::View, addressView);
  KASSIO_OUTLET(platform::StackView, addressStackView);
  KASSIO_OUTLET(platform::Label, addressLabel);
  KASSIO_OUTLET(platform::TextField, addressTxt);
  KASSIO_OUTLET(platform::View, descriptionView);
  KASSIO_OUTLET(platform::StackView, descriptionStackView);
  KASSIO_OUTLET(platform::Label, descriptionLabel);
  KASSIO_OUTLET(platform::TextField, descriptionTxt);
  KASSIO_OUTLET(platform::View, upiView);
  KASSIO_OUTLET(platform::StackView, upiStackView);
  KASSIO_OUTLET(platform::Label, upiLabel);
  KASSIO_OUTLET(platform::TextField, upiTxt);
  KASSIO_OUTLET(platform::StackView, welcomeView);
  KASSIO_OUTLET(platform::ImageView, welcomeImageView);
  KASSIO_OUTLET(platform::Label, welcomeLabel);
  KASSIO_OUTLET(platform::CollectionView, custRecogcollectionView);
  KASSIO_OUTLET(platform::StackView, optionsStackView);
  KASSIO_OUTLET(platform::Label, selectPaymentTextLabel);
  KASSIO_OUTLET(platform::Button, smsRadioButton);
  KASSIO_OUTLET(platform::Label, smsLinkTextLabel);
  KASSIO_OUTLET(platform::Label, smsLinkDescTextLabel);
  KASSIO_OUTLET(platform::Button, smsPreviewButton);
  KASSIO_OUTLET(platform::Button, linkRadioButton);
  KASSIO_OUTLET(platform::Label, whatsTextLabel);
  KASSIO_OUTLET(platform::Label, whatsDescTextLabel);
  KASSIO_OUTLET(platform::Button, linkPreviewButton);
  KASSIO_OUTLET(platform::Button, upiRadioButton);
  KASSIO_OUTLET(platform::Label, upiTextLabel);
  KASSIO_OUTLET(platform::Label, upiDescTextLabel);
  KASSIO_OUTLET(platform::TextField, upiTextField);
  KASSIO_OUTLET(platform::Label, upiResponseLabel);
  KASSIO_OUTLET(platform::View, viewPaymentOffer);
  KASSIO_OUTLET(platform::Button, crossSaleButton);
  KASSIO_OUTLET(platform::Button, actionButton);
  KASSIO_OUTLET(platform::ActivityIndicator, activityIndicator);

  void closeButtonTapped();
  void actionButtonTapped();
  void contactListButtonTapped();
  void amtValueChanged();
  void didTapRadioButton(platform::View* sender);
  void didTapPreviewButton(platform::View* sender);

  // The mobile and amount fields take at most ten characters; return is always allowed.
  bool shouldChangeCharacters(platform::TextField& field, platform::Utf16Range range,
                              const std::string& replacement) override;
  void textFieldDidEndEditing(platform::TextField& field, platform::DidEndEditingReason reason) override;

  // The picked contact's first number, cleaned, fills the mobile field and starts its lookups.
  void contactPickerDidSelectContact(const platform::Contact& contact) override;

  // Notification handlers: the host's customer-recognition answer and the offer strip's reports.
  void getCustomerRecognitionBoolAction(const platform::Notification& note);
  void offerApplied(const platform::Notification& note);
  void isEligibleOfferAvailAction(const platform::Notification& note);

  // The QR or status screen this form opened has gone: back to the host's root screen.
  void qrCodeVCDidClose() override;
  void paymentModeStatusDidClose() override;

  // The amount as the checks read it and the request carries it: the form's own formatter writes
  // grouping commas ("1,500.00"), which are taken out ("1500.00").
  static std::string amountWithoutGrouping(const std::string& text);
  // The mode's name for the offer service; cash for the modes it has no name for.
  static std::string offerModeName(std::optional<PaymentModeType> mode);
  // The preview message of a payment link: merchant, amount and a sample link.
  static std::string previewMessage(const std::string& dbaName, const std::string& amountText);

 protected:
  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void update() override;

 private:
  // A caption over its field; returns the field's line, for a button beside it.
  platform::StackView& addEntryRow(platform::Outlet<platform::View>& row, platform::Outlet<platform::StackView>& stack,
                   platform::Outlet<platform::Label>& label, platform::Outlet<platform::TextField>& field,
                   platform::View& parent);
  void addOption(platform::Outlet<platform::Button>& radio, platform::Outlet<platform::Label>& title,
                 platform::Outlet<platform::Label>& detail, int tag, platform::View& parent);
  void updateModeLayout();
  void updateOptions();
  std::string selectedTerminal() const;

  void mobileNumberEntered(bool checksPaisa);
  void amountEntered();
  void refreshOfferStrip();
  void embedOfferStrip();
  void showOfferStrip();
  void hideOfferStrip();
  void applyFinalOfferRule();


  void didRecogniseCustomer(const LoyaltyResponse& response);
  void didFindPayLaterCustomer(const GetCustomerResponse& response);
  void didCheckUpi(const SimpleAPIResponse& response);
  void didAuthorise(const std::optional<AuthMPosData>& answer);

  // Submission.
  std::string amountToSend() const;
  void sendAfterRedeeming(const std::string& modeName, std::function<void(std::string redemptionId)> send);
  void sendQrPay(const std::string& amountText, const std::string& mobile, const std::string& redemptionId);
  void didQrPay(const QRPayResponse& response, const std::string& amountText, const std::string& redemptionId);
  void showStatus(PaymentModeStatusDataModel::Fields fields);
  // The receipt of a cash or link payment from the bank's answer to it.
  template <class Answer>
  void showPaymentStatus(const char* modeName, const std::string& amount, const std::string& tid,
                         const std::string& redemptionId, const Answer& answer);

  std::shared_ptr<OARPaymentOfferRedeemApiVC> paymentOfferBannerVC_;
  std::shared_ptr<CustomerRecogCollectionViewManager> custRecogCollectionViewManager_;
  platform::Subscription recognitionObserver_;
  platform::Subscription payableAmountObserver_;
  platform::Subscription eligibleOfferObserver_;
};

}  // namespace kassio
