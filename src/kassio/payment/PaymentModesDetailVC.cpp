/*
 * Runs the detail step that follows the payment screen for one mode. loadView builds every row
 * once, and update then shows or hides them by mode and applies selectedOptionID and doneEnabled.
 * Each handler changes that state and calls update. For pay later, viewDidLoad looks the customer
 * up to fill name and address. onDoneClicked sends the mode's request through the
 * TransactionDelegate and opens the QR or status screen, whose close callbacks pop to the
 * navigation root.
 */
#include "kassio/payment/PaymentModesDetailVC.h"

#include "kassio/entry/KassioState.h"
#include "kassio/payment/PaymentEntryRules.h"
#include "kassio/payment/PaymentModeValidator.h"
#include "kassio/payment/PreviewPopupVC.h"
#include "kassio/platform/foundation/Weakly.h"
#include "kassio/platform/text/Base64.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/Elements.h"
#include "kassio/platform/ui/NavigationController.h"
#include "kassio/status/PaymentModesStatusVC.h"
#include "kassio/terminals/QRCodeVC.h"
#include "kassio/terminals/SelectTIDsVC.h"
#include "kassio/transactions/RequestTimestamp.h"
#include "kassio/ui/AlertPresenter.h"
#include "kassio/ui/ModuleColors.h"

namespace kassio {

using namespace platform;

namespace {

// Done's background when enabled and when disabled; update picks one from doneEnabled.
constexpr Color kDoneEnabled{0x80, 0xC3, 0x41, 1};
constexpr Color kDoneDisabled{0xA5, 0xA5, 0xA5, 1};
// The border of every field built by addRow.
constexpr Color kFieldBorder{0xB4, 0xB8, 0xB1, 1};

}  // namespace

std::shared_ptr<PaymentModesDetailVC> PaymentModesDetailVC::make(Inputs inputs) {
  return makeScreen<Self>(std::move(inputs));
}

std::string PaymentModesDetailVC::previewMessage(const std::string& dbaName, const std::string& amountText) {
  // The sentence and the sample link are joined before localize, so together they are one
  // localisation key. For example, dbaName "Shop" and "250.00" give "Shop has requested payment
  // for Rs. 250.00 via …".
  return dbaName + " " + localize("has requested payment for Rs.") + " " + amountText + " " +
         localize(std::string("via Orvello 360. To pay ") + PaymentEntryRules::samplePaymentLink);
}

// A terminal chosen on this screen replaces the one the payment screen settled.
std::string PaymentModesDetailVC::terminal() const {
  if (!strSelectedTID.empty()) return strSelectedTID.front();
  // With neither set, the terminal is an empty string.
  return selectedTID ? selectedTID->tid : std::string();
}

// ---- Layout ----

void PaymentModesDetailVC::addRow(Outlet<StackView>& stack, Outlet<Label>& label, Outlet<TextField>& field,
                                  View& parent) {
  // Caption and field share one stack, so hiding the stack outlet hides both; update relies on
  // this for the name, address and reference rows.
  auto& column = add(stack, parent, makeStack({.spacing = 4}));
  add(label, column, makeLabel({.font = Font{"Lato-Regular", 13}, .color = palette::caption}));
  add(field, column, makeTextField({.font = Font{"Lato-Regular", 16}, .color = palette::text,
                                    .box = {.size = {0, 40}, .cornerRadius = 8, .border = kFieldBorder,
                                            .borderWidth = 1}}));
  // Every row reports to this screen, which is how textFieldDidEndEditing tells txtName,
  // txtAddress and txtReference apart.
  field->delegate = std::static_pointer_cast<Self>(shared_from_this());
}

void PaymentModesDetailVC::addOption(Outlet<Button>& radio, Outlet<Label>& title, Outlet<StackView>& preview,
                                     Outlet<Button>& previewButton, int tag, View& parent) {
  // The line has no outlet of its own; only its children are reached.
  auto line = makeStack({.axis = LayoutAxis::horizontal, .spacing = 10});
  parent.addSubview(line);
  auto& button = add(radio, *line, makeButton({.box = {.size = {24, 24}}}));
  // The tag, 0 for the SMS link and 1 for the shared link, becomes selectedOptionID when tapped.
  button.tag = tag;
  onTap(button, KASSIO_ACTION(didTapRadioButton));
  add(title, *line, makeLabel({.font = Font{"Lato-Bold", 14}, .color = palette::text}));
  // This box is what update hides while its option is not selected.
  auto& box = add(preview, *line, makeStack({}));
  auto& show = add(previewButton, box, makeButton({.font = Font{"Lato-Bold", 13}, .titleColor = palette::brand,
                                                   .box = {.size = {80, 28}}}));
  // The preview button has the same tag, which onPreviewClicked uses to choose the popup's title.
  show.tag = tag;
  onTap(show, KASSIO_ACTION(onPreviewClicked));
}

// The bar with the back button and the title; the rows the mode needs; the delivery options;
// the terminal with its change button; Done at the foot.
void PaymentModesDetailVC::loadView() {
  setView(makeView({.box = {.size = {390, 844}, .background = Color::white()}}));
  auto& bar = add(viewNavigation, makeStack({.axis = LayoutAxis::horizontal, .spacing = 12,
                                             .box = {.origin = {16, 8}, .size = {358, 44}}}));
  onTap(add(btnBack, bar,
            makeButton({.image = Image::named("imgRedClose").withRenderingMode(ImageRenderingMode::alwaysTemplate),
                        .box = {.size = {32, 32}}})),
        KASSIO_ACTION(btnBackClicked));
  btnBack->tintColor = palette::text;
  add(lblTitle, bar, makeLabel({.font = Font{"Inter-SemiBold", 18}, .color = palette::text}));

  // The form starts 68 points down, below the bar that ends at 8 + 44 = 52.
  auto formView = makeStack({.spacing = 14, .box = {.origin = {16, 68}, .size = {358, 0}}});
  view()->addSubview(formView);
  auto& form = *formView;
  // Every row and option is built whatever the mode; update hides the ones the mode does not use.
  addRow(stackName, lblName, txtName, form);
  addRow(stackAddress, lblAddress, txtAddress, form);
  addRow(stackReference, lblReference, txtReference, form);
  auto& options = add(optionsStackView, form, makeStack({.spacing = 10}));
  addOption(smsRadioButton, lblSmsOption, viewSMSPreview, btnSmsPreview, 0, options);
  addOption(linkRadioButton, lblLinkOption, viewLinkPreview, btnLinkPreview, 1, options);
  auto tidLine = makeStack({.axis = LayoutAxis::horizontal, .spacing = 8});
  form.addSubview(tidLine);
  add(tidLabel, *tidLine, makeLabel({.font = Font{"Inter-Regular", 14}, .color = palette::caption}));
  onTap(add(tidButton, *tidLine, makeButton({.font = Font{"Inter-SemiBold", 14}, .titleColor = palette::brand,
                                              .box = {.size = {80, 28}}})),
        KASSIO_ACTION(tidBtnClicked));

  // At y 772, the 48-point button ends at 820, 24 points above the 844-point bottom.
  onTap(add(btnDone, makeButton({.font = Font{"Lato-Bold", 16},
                                 .box = {.origin = {16, 772}, .size = {358, 48}, .cornerRadius = 8}})),
        KASSIO_ACTION(onDoneClicked));
}

void PaymentModesDetailVC::viewDidLoad() {
  const auto mode = inputs.selectedPaymentMethod;
  // Only pay later looks the customer up, and only when a TransactionDelegate was passed in.
  if (mode != PaymentModeType::payLater || !inputs.transactionDelegate) return;
  // The lookup uses the first chosen terminal, or an empty string if none is set yet.
  const std::string tid = strSelectedTID.empty() ? std::string() : strSelectedTID.front();
  inputs.transactionDelegate->getCustomer(
      inputs.txtMobileNumber, tid, weakly(this, [](Self& screen, const GetCustomerResponse& response) {
        // A failed lookup with L114 marks the customer new and empties name and address. A success
        // with S101 fills them, using empty text for absent values. Any other answer leaves both
        // fields and isNew untouched.
        if (response.status == "Failed" && response.errorCode == "L114") {
          screen.isNew = true;
          screen.txtName->text.clear();
          screen.txtAddress->text.clear();
        } else if (response.status == "Success" && response.errorCode == "S101") {
          screen.isNew = false;
          screen.txtName->text = response.name.value_or("");
          screen.txtAddress->text = response.address.value_or("");
        }
        // Done turns on once any answer arrives, whatever it says.
        screen.doneEnabled = true;
        screen.update();
      }));
}

void PaymentModesDetailVC::update() {
  struct ModeLook {
    const char* title;
    const char* done;
    bool options, reference, nameAndAddress;
  };
  std::optional<ModeLook> look;
  // With no mode the switch sees emi, which falls to the default case like any mode without a
  // look.
  switch (inputs.selectedPaymentMethod.value_or(PaymentModeType::emi)) {
    case PaymentModeType::card: look = ModeLook{"Card", "Initiate payment", true, false, false}; break;
    case PaymentModeType::cash: look = ModeLook{"Cash", "Save transaction", false, true, false}; break;
    case PaymentModeType::smsPay: look = ModeLook{"Scan & Pay", "Initiate payment", true, false, false}; break;
    case PaymentModeType::payLater: look = ModeLook{"Pay later", "Save transaction", false, false, true}; break;
    default: break;  // the layout stays as it is
  }
  // Without a look, the title, Done's title and the rows' visibility keep what they had before.
  if (look) {
    lblTitle->setText(localize(look->title));
    btnDone->setTitle(localize(look->done));
    optionsStackView->hidden = !look->options;
    stackReference->hidden = !look->reference;
    // The name and address rows are shown and hidden together.
    stackName->hidden = stackAddress->hidden = !look->nameAndAddress;
  }
  lblName->setText(localize("Name"));
  lblAddress->setText(localize("Address"));
  lblReference->setText(localize("Reference"));
  lblSmsOption->setText(localize("Send SMS Link"));
  lblLinkOption->setText(localize("Share link via WhatsApp"));
  btnSmsPreview->setTitle(localize("Preview"));
  btnLinkPreview->setTitle(localize("Preview"));
  tidButton->setTitle(localize("Change"));
  // The label shows the first chosen terminal, or just "TID : " when none is chosen.
  tidLabel->setText("TID : " + (strSelectedTID.empty() ? std::string() : strSelectedTID.front()));

  // With selectedOptionID at -1 or 2, both radios show the deselected image and both previews are
  // hidden.
  const auto radio = [](bool on) { return Image::named(on ? "imgRadioFilled" : "radioDeselected"); };
  smsRadioButton->image = radio(selectedOptionID == 0);
  linkRadioButton->image = radio(selectedOptionID == 1);
  viewSMSPreview->hidden = selectedOptionID != 0;
  viewLinkPreview->hidden = selectedOptionID != 1;
  // Done's enabled state and colour are set only here, so handlers change doneEnabled and then
  // call update.
  btnDone->enabled = doneEnabled;
  btnDone->backgroundColor = doneEnabled ? kDoneEnabled : kDoneDisabled;
}

// ---- Choices ----

void PaymentModesDetailVC::didTapRadioButton(View* sender) {
  if (!sender) return;
  selectedOptionID = sender->tag;
  // Either delivery option turns Done on and tag 2 turns it off; any other tag leaves doneEnabled
  // as it was.
  if (selectedOptionID == 0 || selectedOptionID == 1) doneEnabled = true;
  if (selectedOptionID == 2) doneEnabled = false;
  update();
}

void PaymentModesDetailVC::onPreviewClicked(View* sender) {
  if (!sender) return;
  // Tag 0 gives the SMS title and any other tag the link title; both popups show the same message.
  const auto title = localize(sender->tag == 0 ? "SMS Preview" : "Link Preview");
  // The amount goes in as passed, before onDoneClicked's removal of '$'.
  present(PreviewPopupVC::make(title, previewMessage(KassioState::shared().dbaName, inputs.txtAmount)), true);
}

void PaymentModesDetailVC::textFieldDidEndEditing(TextField& field, DidEndEditingReason) {
  // For cash, Done is on only when the field that ended is txtReference and it holds text, so
  // ending any other field turns it off. For pay later, ending name or address turns Done on only
  // when both are non-empty. Other modes keep doneEnabled unchanged.
  if (inputs.selectedPaymentMethod == PaymentModeType::cash) {
    doneEnabled = &field == &*txtReference && !txtReference->text.empty();
  } else if (inputs.selectedPaymentMethod == PaymentModeType::payLater) {
    doneEnabled = (&field == &*txtName || &field == &*txtAddress) && !txtName->text.empty() &&
                  !txtAddress->text.empty();
  }
  update();
}

void PaymentModesDetailVC::tidBtnClicked() {
  // The picker opens at the current first terminal. Its choice replaces the whole list with that
  // single terminal.
  auto picker = SelectTIDsVC::make({.mode = inputs.selectedPaymentMethod,
                                    .tid = strSelectedTID.empty() ? std::string() : strSelectedTID.front(),
                                    .completion = weakly(this, [](Self& screen, const std::string& chosen) {
                                      screen.strSelectedTID = {chosen};
                                      screen.update();
                                    })});
  picker->modalPresentationStyle = ModalPresentationStyle::overFullScreen;
  present(picker, true);
}

void PaymentModesDetailVC::btnBackClicked() {
  // Without a navigation controller, back does nothing.
  if (auto* stack = navigationController()) stack->popViewController(true);
}

// ---- Taking the payment ----

void PaymentModesDetailVC::onDoneClicked() {
  const auto& service = inputs.transactionDelegate;
  // Without a network manager, a TransactionDelegate or a mode, the tap does nothing.
  if (!KassioState::shared().networkManager || !service || !inputs.selectedPaymentMethod) return;
  std::string amount = inputs.txtAmount;
  // Every '$' is removed, so "$250.00" becomes "250.00". Only this copy is validated and sent.
  std::erase(amount, '$');
  const std::string mobile = inputs.txtMobileNumber;
  const std::string description = inputs.txtDesc;
  // The terminal is resolved once, so the request and the status screen name the same one.
  const std::string tid = terminal();
  // Returns true when the validator refused, after showing its localised message as a warning; the
  // caller then stops.
  const auto warnIfRefused = [](const PaymentModeValidator::Result& checked) {
    if (checked.passed()) return false;
    showAlert(localize(*checked.message), std::string(), true);
    return true;
  };
  // Builds answer handlers for cash and SMS pay, fixing the mode name and capturing amount and tid
  // by value. Transaction ID, status and payer VPA come from the response, empty when absent.
  const auto received = [this, amount, tid](const char* modeName) {
    return [this, amount, tid, modeName](const auto& response) {
      showStatus({.amount = amount,
                  .paymentMode = modeName,
                  .txnId = response.mTxnid.value_or(""),
                  .contactNo = inputs.txtMobileNumber,
                  .status = response.status.value_or(""),
                  .statusMessage = inputs.txtDesc,
                  .terminalID = tid,
                  .payerVPA = response.payerVpa.value_or("")});
    };
  };
  switch (*inputs.selectedPaymentMethod) {
    case PaymentModeType::bharatQr: {
      // Only the QR and pay-later modes run the validator on this screen.
      const auto checked = PaymentModeValidator().validateQrEntry(amount, mobile);
      if (warnIfRefused(checked)) return;
      // The empty argument after plCustId is the redemption slot, so no offer goes with the
      // request.
      return service->qrPay(
          tid, amount, description, mobile, requestTimestamp(), "1", plCustId, "",
          weakly(this, [amount, tid](Self& screen, const QRPayResponse& response) {
            // A failed QR request goes straight to the status screen as Failed, with no
            // transaction ID.
            if (!response.success)
              return screen.showStatus({.amount = amount,
                                        .paymentMode = localize("Bharat QR"),
                                        .contactNo = screen.inputs.txtMobileNumber,
                                        .status = "Failed",
                                        .statusMessage = screen.inputs.txtDesc,
                                        .terminalID = tid,
                                        .payerVPA = response.payerVpa.value_or("")});
            // The response's data is base64-encoded for the QR screen, or left empty when absent;
            // this screen's selectedTID goes along.
            auto qr = QRCodeVC::instantiate("", screen.inputs.txtMobileNumber, amount,
                                            response.data ? base64Encode(*response.data) : std::string(),
                                            screen.inputs.txtDesc, "", screen.selectedTID);
            // The QR screen reports back through qrCodeVCDidClose.
            qr->delegate = std::static_pointer_cast<Self>(screen.shared_from_this());
            // The QR screen is pushed, so without a navigation controller nothing opens.
            if (auto* stack = screen.navigationController()) stack->pushViewController(qr, true);
          }));
    }
    case PaymentModeType::cash:
      return service->cashPay(tid, amount, description, requestTimestamp(), plCustId, mobile, "",
                              weakly(this, [show = received("Cash")](Self&, const CashPayResponse& r) { show(r); }));
    case PaymentModeType::smsPay:
      return service->linkPay(tid, amount, description, mobile, requestTimestamp(), "1", plCustId, "",
                              weakly(this, [show = received("SMS Pay")](Self&, const LinkPayResponse& r) { show(r); }));
    case PaymentModeType::payLater: {
      // Name and address come from this screen's fields, and isNew comes from the lookup in
      // viewDidLoad.
      const auto checked = PaymentModeValidator().validatePayLaterEntry(mobile, amount, txtName->text, txtAddress->text);
      if (warnIfRefused(checked)) return;
      return service->addPayLaterTxn(
          mobile, tid, amount, txtAddress->text, txtName->text, description, "1", isNew,
          weakly(this, [amount, tid](Self& screen, const AddPayLaterTxnResponse& response) {
            // For pay later, the transaction ID is taken from plTxnid.
            screen.showStatus({.amount = amount,
                               .paymentMode = "Pay Later",
                               .txnId = response.plTxnid.value_or(""),
                               .contactNo = screen.inputs.txtMobileNumber,
                               .status = response.status.value_or(""),
                               .statusMessage = screen.inputs.txtDesc,
                               .terminalID = tid,
                               .payerVPA = response.payerVpa.value_or("")});
          }));
    }
    default:
      return;  // laid out, never sent
  }
}

void PaymentModesDetailVC::showStatus(PaymentModeStatusDataModel::Fields fields) {
  // The terminal is copied out before fields is moved into the call, so the third argument does
  // not depend on evaluation order.
  const std::string tid = fields.terminalID;
  // A null status screen is simply not shown. This screen becomes its delegate, so its close lands
  // in paymentModeStatusDidClose.
  if (auto status = PaymentModesStatusVC::forPayment(std::move(fields), std::static_pointer_cast<Self>(shared_from_this()), tid))
    show(status);
}

void PaymentModesDetailVC::qrCodeVCDidClose() {
  // Closing the QR screen and closing the status screen both return to the navigation root.
  if (auto* stack = navigationController()) stack->popToRootViewController(true);
}

void PaymentModesDetailVC::paymentModeStatusDidClose() {
  if (auto* stack = navigationController()) stack->popToRootViewController(true);
}

}  // namespace kassio
