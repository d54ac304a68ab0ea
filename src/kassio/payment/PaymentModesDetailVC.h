/*
 * Declares the detail screen and two tuples of JSON field mappings. Inputs.jsonFields names four
 * of the handed-over values and leaves out the TransactionDelegate. stateFields names five of the
 * screen's own fields and leaves out doneEnabled. The screen is its own text-field delegate and
 * the delegate of the QR and status screens it opens.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "kassio/entry/PaymentModeType.h"
#include "kassio/entry/SelectedTid.h"
#include "kassio/platform/json/JsonField.h"
#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/StackView.h"
#include "kassio/platform/ui/TextField.h"
#include "kassio/status/PaymentModeStatusDelegate.h"
#include "kassio/terminals/QRCodeVCDelegate.h"
#include "kassio/transactions/PaymentModeStatusDataModel.h"
#include "kassio/transactions/TransactionDelegate.h"

namespace kassio {

// The details the payment screen leaves to ask: a reference for cash, how a payment link goes
// out, a pay-later customer's name and address. The merchant may move the payment to another
// terminal; Done sends it (no offer, no redemption) and opens the QR code or the receipt.
class PaymentModesDetailVC final : public platform::Screen,
                                   public platform::TextFieldDelegate,
                                   public QRCodeVCDelegate,
                                   public PaymentModeStatusDelegate {
  KASSIO_SCREEN(PaymentModesDetailVC)
 public:
  // What the payment screen hands over; every member starts empty.
  struct Inputs {
    std::string txtAmount{};
    // Not in jsonFields. Without it, viewDidLoad skips the lookup and Done sends nothing.
    std::shared_ptr<TransactionDelegate> transactionDelegate{};
    std::string txtDesc{};
    // Empty means no mode. update then keeps the layout as it is, and Done does nothing.
    std::optional<PaymentModeType> selectedPaymentMethod{};
    // Used for the pay-later lookup and sent with every request.
    std::string txtMobileNumber{};
    static constexpr auto jsonFields = std::make_tuple(
        platform::jsonField("txtAmount", &Inputs::txtAmount), platform::jsonField("txtDesc", &Inputs::txtDesc),
        platform::jsonField("selectedPaymentMethod", &Inputs::selectedPaymentMethod),
        platform::jsonField("txtMobileNumber", &Inputs::txtMobileNumber));
  };
  static std::shared_ptr<Self> make(Inputs inputs);

  Inputs inputs;
  // Passed to the QR screen; terminal() uses it only when strSelectedTID is empty.
  std::optional<SelectedTid> selectedTID;
  std::vector<std::string> strSelectedTID;  // the payment's terminal first
  // Sent as the customer id with the QR, cash and SMS requests. Nothing in this screen writes it.
  std::string plCustId;
  // Set by the pay-later lookup and sent with the pay-later transaction.
  bool isNew = false;
  int selectedOptionID = -1;  // -1 none, 0 SMS link, 1 link, 2 neither
  // Changed by the lookup, option taps and field edits; only update applies it to Done.
  bool doneEnabled = false;
  static constexpr auto stateFields = std::make_tuple(
      platform::jsonField("selectedTID", &Self::selectedTID), platform::jsonField("strSelectedTID", &Self::strSelectedTID),
      platform::jsonField("plCustId", &Self::plCustId), platform::jsonField("isNew", &Self::isNew),
      platform::jsonField("selectedOptionID", &Self::selectedOptionID));

  KASSIO_OUTLET(platform::StackView, viewNavigation);
  KASSIO_OUTLET(platform::Button, btnBack);
  KASSIO_OUTLET(platform::Label, lblTitle);
  KASSIO_OUTLET(platform::StackView, stackName);
  KASSIO_OUTLET(platform::Label, lblName);
  KASSIO_OUTLET(platform::TextField, txtName);
  KASSIO_OUTLET(platform::StackView, stackAddress);
  KASSIO_OUTLET(platform::Label, lblAddress);
  KASSIO_OUTLET(platform::TextField, txtAddress);
  KASSIO_OUTLET(platform::StackView, stackReference);
  KASSIO_OUTLET(platform::Label, lblReference);
  KASSIO_OUTLET(platform::TextField, txtReference);
  // Hidden by update unless the mode has delivery options, which are card and Scan & Pay.
  KASSIO_OUTLET(platform::StackView, optionsStackView);
  KASSIO_OUTLET(platform::Button, smsRadioButton);
  KASSIO_OUTLET(platform::Label, lblSmsOption);
  // Hidden by update unless its option is selected, like viewLinkPreview.
  KASSIO_OUTLET(platform::StackView, viewSMSPreview);
  KASSIO_OUTLET(platform::Button, btnSmsPreview);
  KASSIO_OUTLET(platform::Button, linkRadioButton);
  KASSIO_OUTLET(platform::Label, lblLinkOption);
  KASSIO_OUTLET(platform::StackView, viewLinkPreview);
  KASSIO_OUTLET(platform::Button, btnLinkPreview);
  KASSIO_OUTLET(platform::Label, tidLabel);
  KASSIO_OUTLET(platform::Button, tidButton);
  KASSIO_OUTLET(platform::Button, btnDone);

  // Done's handler, which sends the request the selected mode needs.
  void onDoneClicked();
  void onPreviewClicked(platform::View* sender);
  void didTapRadioButton(platform::View* sender);
  void tidBtnClicked();
  void btnBackClicked();
  void textFieldDidEndEditing(platform::TextField& field, platform::DidEndEditingReason reason) override;
  // This and paymentModeStatusDidClose both pop the navigation stack to its root.
  void qrCodeVCDidClose() override;
  void paymentModeStatusDidClose() override;

  // The payment's terminal: the one chosen last.
  std::string terminal() const;
  // The preview of the payment link's message.
  static std::string previewMessage(const std::string& dbaName, const std::string& amountText);

 protected:
  void loadView() override;
  void viewDidLoad() override;
  void update() override;

 private:
  // Builds one caption-and-field row and makes this screen the field's delegate.
  void addRow(platform::Outlet<platform::StackView>& stack, platform::Outlet<platform::Label>& label,
              platform::Outlet<platform::TextField>& field, platform::View& parent);
  // Builds one option line. The tag goes on both its radio and its preview button.
  void addOption(platform::Outlet<platform::Button>& radio, platform::Outlet<platform::Label>& title,
                 platform::Outlet<platform::StackView>& preview, platform::Outlet<platform::Button>& previewButton,
                 int tag, platform::View& parent);
  // Opens the status screen with this screen as its delegate.
  void showStatus(PaymentModeStatusDataModel::Fields fields);
};

}  // namespace kassio
