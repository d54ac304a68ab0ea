#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "kassio/dashboard/paymentModeDelegate.h"
#include "kassio/entry/PaymentModeType.h"
#include "kassio/entry/TerminalEntry.h"
#include "kassio/offers/EligibleOffer.h"
#include "kassio/offers/OARPaymentOfferRedeemApiVC.h"
#include "kassio/paylater/CustomerRecogCollectionViewManager.h"
#include "kassio/payment/CustomTextField.h"
#include "kassio/platform/foundation/Notification.h"
#include "kassio/platform/foundation/Subscription.h"
#include "kassio/platform/json/JsonField.h"
#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/ContactsService.h"
#include "kassio/platform/ui/ImageView.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/LayoutConstraint.h"
#include "kassio/platform/ui/ListView.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/StackView.h"
#include "kassio/platform/ui/TextField.h"
#include "kassio/status/PaymentModeStatusDelegate.h"
#include "kassio/terminals/QRCodeVCDelegate.h"
#include "kassio/terminals/TIDDelegate.h"
#include "kassio/transactions/LoyaltyResponse.h"
#include "kassio/transactions/PaymentModeStatusDataModel.h"
#include "kassio/transactions/TransactionDelegate.h"

namespace kassio {

// The amount-first payment screen: the merchant types the amount, what it is for and the
// customer's number (or picks it from the contacts), sees the customer's loyalty and eligible
// offers, and taps Collect. The entries are checked, the mode sheet opens, the terminal is
// settled (a stored default, or the TID sheet) and the mode's flow runs to its last screen.
class PaymentVC final : public platform::Screen,
                        public platform::TextFieldDelegate,
                        public platform::ContactPickerDelegate,
                        public paymentModeDelegate,
                        public TIDDelegate,
                        public QRCodeVCDelegate,
                        public PaymentModeStatusDelegate {
  KASSIO_SCREEN(PaymentVC)
 public:
  struct Inputs {
    std::optional<std::vector<TerminalEntry>> allTids{};  // from the dashboard
    bool isFromPayLater = false;  // made by the pay-later entry; nothing reads it
    std::string mobile{};         // the customer's number handed in by the entry
    std::string amt{};            // the amount handed in by the entry, for the offer strip
    static constexpr auto jsonFields = std::make_tuple(
        platform::jsonField("allTids", &Inputs::allTids), platform::jsonField("isFromPayLater", &Inputs::isFromPayLater),
        platform::jsonField("mobile", &Inputs::mobile), platform::jsonField("amt", &Inputs::amt));
  };
  static std::shared_ptr<Self> make(Inputs inputs);

  Inputs inputs;
  std::shared_ptr<TransactionDelegate> transactionDelegate;  // every backend request of the screen
  std::string amtString;  // the amount as last formatted, shown again when the field regains focus
  std::string prefixString = "$";
  bool isTapOnPhone = false;
  std::string address;  // the TID line under the outlet filter
  std::string payMode = "Cash";
  int isTriedToApplyOfferStatus = -1;  // 1: the last report found an offer, 0: it found none
  bool isOfferApplied = false;
  std::optional<bool> isEligibleOfferAvail;
  std::optional<double> amount;  // rupees, as last read from the field or reported by the strip
  double offerAmount = 0;        // payable after the chosen offer
  double paymentAmount = 0;      // as on the Collect button
  std::vector<std::string> selectedTidList;
  bool isCustomerRecognition = false;
  std::string mobile;  // the customer number the flows use
  std::optional<EligibleOffer> selectedOffer;
  std::optional<PaymentModeType> paymentModeType;  // never set here; the strip logic reads it
  bool showsOfferStrip = false;
  bool showsWelcome = false;
  bool showsKnownCustomer = false;
  static constexpr auto stateFields = std::make_tuple(
      platform::jsonField("amtString", &Self::amtString), platform::jsonField("isTapOnPhone", &Self::isTapOnPhone),
      platform::jsonField("address", &Self::address), platform::jsonField("payMode", &Self::payMode),
      platform::jsonField("isTriedToApplyOfferStatus", &Self::isTriedToApplyOfferStatus),
      platform::jsonField("isOfferApplied", &Self::isOfferApplied),
      platform::jsonField("isEligibleOfferAvail", &Self::isEligibleOfferAvail),
      platform::jsonField("amount", &Self::amount), platform::jsonField("offerAmount", &Self::offerAmount),
      platform::jsonField("paymentAmount", &Self::paymentAmount),
      platform::jsonField("selectedTidList", &Self::selectedTidList),
      platform::jsonField("isCustomerRecognition", &Self::isCustomerRecognition),
      platform::jsonField("mobile", &Self::mobile), platform::jsonField("selectedOffer", &Self::selectedOffer));

  // Made on first use and kept for the screen's life.
  const std::shared_ptr<OARPaymentOfferRedeemApiVC>& paymentOfferBannerVC();
  const std::shared_ptr<CustomerRecogCollectionViewManager>& custRecogCollectionViewManager();

  KASSIO_OUTLET(platform::StackView, navBarView);
  KASSIO_OUTLET(platform::Button, closeButton);
  KASSIO_OUTLET(platform::Button, filterButton);
  KASSIO_OUTLET(platform::Label, terminalTitleLabel);
  KASSIO_OUTLET(platform::StackView, viewTop);
  KASSIO_OUTLET(platform::Label, lblTotalAmountStatic);
  KASSIO_OUTLET(platform::TextField, txtTotalAmount);
  KASSIO_OUTLET(platform::TextField, txtPaymentFor);
  KASSIO_OUTLET(platform::StackView, viewMobile);
  KASSIO_OUTLET(platform::Label, lblMobileNumberStatic);
  KASSIO_OUTLET(CustomTextField, txtMobileNumber);
  KASSIO_OUTLET(platform::Button, contactButton);
  KASSIO_OUTLET(platform::View, viewW);
  KASSIO_OUTLET(platform::StackView, welcomeView);
  KASSIO_OUTLET(platform::ImageView, welcomeImageView);
  KASSIO_OUTLET(platform::Label, welcomeLabel);
  KASSIO_OUTLET(platform::CollectionView, custRecogcollectionView);
  KASSIO_OUTLET(platform::View, viewPaymentOffer);
  KASSIO_OUTLET(platform::Button, btnCollectPayment);
  KASSIO_OUTLET(platform::LayoutConstraint, collectBtnBottomConstraint);  // Collect's gap to the foot

  void amtValueChanged();
  void textFieldDidChange();
  void contactPickClicked();
  void onCollectPaymentClicked();
  void onCloseClicked();
  void locationFilterDropDownButtonTapped();
  // A host's pick of one business-hub terminal: the object is a list of maps from TID to its
  // terminal information; the first TID of the first map becomes the screen's terminal.
  void didSelectNimbleportTID(const platform::Notification& sender);

  void textFieldDidBeginEditing(platform::TextField& field) override;
  void textFieldDidEndEditing(platform::TextField& field, platform::DidEndEditingReason reason) override;
  bool shouldChangeCharacters(platform::TextField& field, platform::Utf16Range range,
                              const std::string& replacement) override;
  void contactPickerDidSelectContact(const platform::Contact& contact) override;

  void didSelectPaymentMode(PaymentModeType mode, bool showTIDSheet, std::optional<std::string> tid,
                            bool isTapOnPhone) override;
  void didSelectTIDs(const std::vector<std::string>& tids, PaymentModeType mode) override;
  void qrCodeVCDidClose() override;
  void paymentModeStatusDidClose() override;

  // Ten characters, starting as an Indian mobile number does.
  static bool isWellFormedMobile(std::string_view text);
  // The text typed is cleaned of "$" and ",".
  static std::string cleanedAmount(const std::string& text);
  // The amount as the formatter shows it while typing (without the field's own edits).
  static std::string formattedAmount(const std::string& typed);

 protected:
  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void update() override;

 private:
  // ---- Entry (PaymentVC.cpp) ----
  void applyOutletFilter();
  void collectFilterSelection();
  void refreshEntry();
  void showBusinessHubTID();
  void updateCollectTitle();
  void didRecogniseCustomer(const LoyaltyResponse& response);
  void offerChosen(double payablePaise, const std::optional<EligibleOffer>& offer);
  void embedOfferStrip();
  void reloadOfferStrip(const std::string& amountText);
  std::string mobileText() const;

  // Notification handlers.
  void locationFilterDidChangeSelection(const platform::Notification& note);
  void getCustomerRecognitionBoolAction(const platform::Notification& note);
  void offerApplied(const platform::Notification& note);
  void isEligibleOfferAvailAction(const platform::Notification& note);
  void keyboardWillShow(const platform::Notification& note);
  void keyboardWillHide(const platform::Notification& note);

  // ---- Collect and the flows (PaymentVCFlows.cpp) ----
  std::string requestAmount() const;
  void openModeSheet();
  void openTIDSheet(PaymentModeType mode, const std::string& tid);
  void redeemThen(const std::string& modeName, const std::string& tid,
                  std::function<void(std::string redemptionId)> send);
  void runBharatQrFlow(const std::string& tid);
  void runCashFlow(const std::string& tid);
  void runSmsPayFlow(const std::string& tid);
  void showSmsPayPopup(const std::string& tid);
  void runCardFlow(const std::string& tid, bool onPhone);
  void runDetailScreenFlow(PaymentModeType mode, const std::string& tid);
  void pushDetailScreen(PaymentModeType mode, const std::string& tid);
  void startCardPayment(const std::string& tid, const std::string& cardText, const std::string& amountText);
  void finishCardPayment(const std::string& tid, const std::string& cardText, const std::string& amountText,
                         const std::string& initiatedTxnId);
  void showStatus(PaymentModeStatusDataModel::Fields fields, const std::string& tid);

  std::shared_ptr<OARPaymentOfferRedeemApiVC> paymentOfferBannerVC_;
  std::shared_ptr<CustomerRecogCollectionViewManager> custRecogCollectionViewManager_;
  bool paddedZero_ = false;  // the formatter added the amount's second decimal
  bool focusedOnce_ = false;
  std::vector<platform::Subscription> observers_;
};

}  // namespace kassio
