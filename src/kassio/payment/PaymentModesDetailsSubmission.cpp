// PaymentModesDetailsVC's submission: the action button's checks, the offer redemption, the
// payment request of the mode, and the QR or status screen its answer opens.
#include "kassio/dashboard/NumberExtensions.h"
#include "kassio/entry/KassioState.h"
#include "kassio/payment/PaymentEntryRules.h"
#include "kassio/payment/PaymentModeValidator.h"
#include "kassio/payment/PaymentModesDetailsVC.h"
#include "kassio/platform/foundation/Weakly.h"
#include "kassio/platform/text/Base64.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/NavigationController.h"
#include "kassio/status/PaymentModesStatusVC.h"
#include "kassio/terminals/QRCodeVC.h"
#include "kassio/transactions/PaymentModeStatusDataModel.h"
#include "kassio/transactions/RequestTimestamp.h"
#include "kassio/ui/AlertPresenter.h"

namespace kassio {

using namespace platform;

namespace {

// The validator's verdict as the form shows it: its message in a warning dialog.
bool passes(const PaymentModeValidator::Result& checked) {
  if (checked.passed()) return true;
  showAlert(localize(*checked.message), std::string{}, true);
  return false;
}

}  // namespace

// The payable amount of an applied offer (paise, written in rupees), else the amount typed.
std::string PaymentModesDetailsVC::amountToSend() const {
  // amount is read only while an offer is applied and is in paise. Dividing by 100 gives rupees,
  // rounded to two places.
  if (isOfferApplied && amount) return roundToDecimalPoint(*amount / 100, 2);
  // Otherwise the field's text, grouping included; actionButtonTapped strips the grouping.
  return amountTxt->text;
}

void PaymentModesDetailsVC::actionButtonTapped() {
  if (!inputs.paymentModeType) return;
  // The amount has its grouping removed before it is validated; some status fields below still
  // read the text fields directly.
  const std::string amountText = amountWithoutGrouping(amountToSend());
  const std::string mobile = mobileNoTxt->text;
  const std::string description = descriptionTxt->text;
  const PaymentModeValidator validator;
  const auto& service = inputs.transactionDelegate;
  // The request uses this terminal, but showStatus asks selectedTerminal again.
  const std::string tid = selectedTerminal();
  // Puts the form in its waiting state. Every answer path clears it through showStatus or
  // didQrPay.
  const auto awaitAnswer = [this] {
    isAwaitingAnswer = true;
    update();
  };

  switch (*inputs.paymentModeType) {
    case PaymentModeType::bharatQr: {
      const auto checked = validator.validateQrEntry(amountText, mobile);
      // A refusal shows the validator's message. A missing TransactionDelegate stops without a
      // word, after the checks pass.
      if (!passes(checked) || !service) return;
      awaitAnswer();
      // No description goes with a QR request; the QR screen still shows the one typed.
      return sendAfterRedeeming("BharatQR", [this, checked, tid](const std::string& redemptionId) {
        // The validator's cleaned amount and mobile are sent, not the raw texts. The redemption id
        // is empty when no offer was chosen.
        inputs.transactionDelegate->qrPay(tid, checked.amount, "", checked.mobile, requestTimestamp(), "1",
                                          inputs.plCustId, redemptionId,
                                          weakly(this, [amount = checked.amount, redemptionId](
                                                           Self& screen, const QRPayResponse& response) {
                                            screen.didQrPay(response, amount, redemptionId);
                                          }));
      });
    }
    case PaymentModeType::cash: {
      // Whole or half rupees, as typed, before any other check.
      if (auto message = PaymentEntryRules::cashPaisaRule(amountTxt->text))
        return showAlert(localize(*message), std::string{}, true);
      const auto checked = validator.validateCashEntry(amountText, description, mobile);
      if (!passes(checked) || !service) return;
      // Set only for cash, and cleared when the cash answer arrives.
      isCollectingCash = true;
      awaitAnswer();
      return sendAfterRedeeming("Cash", [this, checked, tid](const std::string& redemptionId) {
        inputs.transactionDelegate->cashPay(
            tid, checked.amount, checked.description, requestTimestamp(), inputs.plCustId, checked.mobile,
            redemptionId,
            weakly(this, [amount = checked.amount, tid, redemptionId](Self& screen, const CashPayResponse& response) {
              screen.isCollectingCash = false;
              screen.showPaymentStatus("Cash", amount, tid, redemptionId, response);
            }));
      });
    }
    case PaymentModeType::smsPay: {
      const auto checked = validator.validateLinkEntry(amountText, description, mobile);
      if (!passes(checked) || !service) return;
      awaitAnswer();
      return sendAfterRedeeming("SMS Pay", [this, checked, tid](const std::string& redemptionId) {
        inputs.transactionDelegate->linkPay(
            tid, checked.amount, checked.description, checked.mobile, requestTimestamp(), "1", inputs.plCustId,
            redemptionId,
            weakly(this, [amount = checked.amount, tid, redemptionId](Self& screen, const LinkPayResponse& response) {
              screen.showPaymentStatus("SMS Pay", amount, tid, redemptionId, response);
            }));
      });
    }
    case PaymentModeType::payLater: {
      // Name and address go as the validator returns them; the description goes as typed.
      const auto checked = validator.validatePayLaterEntry(mobile, amountText, nameTxt->text, addressTxt->text);
      if (!passes(checked) || !service) return;
      awaitAnswer();
      // A pay-later due carries no offer: the request goes at once.
      return service->addPayLaterTxn(
          checked.mobile, tid, checked.amount, checked.address, checked.name, description, "1", isNew,
          weakly(this, [tid](Self& screen, const AddPayLaterTxnResponse& response) {
            // The status shows the typed amount without grouping, and carries no redemption data.
            screen.showStatus({.amount = amountWithoutGrouping(screen.amountTxt->text),
                               .paymentMode = "Pay Later",
                               .txnId = response.plTxnid.value_or(""),
                               .contactNo = screen.mobileNoTxt->text,
                               .status = response.status.value_or(""),
                               .statusMessage = screen.descriptionTxt->text,
                               .terminalID = tid,
                               .payerVPA = response.payerVpa.value_or("")});
          }));
    }
    default:
      return;  // no action in the other modes
  }
}

// The chosen offer is redeemed first; the strip answers at once with nothing when none is chosen.
void PaymentModesDetailsVC::sendAfterRedeeming(const std::string& modeName,
                                               std::function<void(std::string redemptionId)> send) {
  // Redeems the offer for this mode and terminal. send gets the result's "id" entry, or an empty
  // string when there is none.
  paymentOfferBannerVC()->redeemOfferApiCall(
      inputs.plCustId, modeName, selectedTerminal(),
      weakly(this, [send = std::move(send)](Self&, const OARPaymentOfferRedeemApiVC::RedeemResult& result) {
        auto id = result.find("id");
        send(id == result.end() ? std::string() : id->second);
      }));
}

void PaymentModesDetailsVC::didQrPay(const QRPayResponse& response, const std::string& amountText,
                                     const std::string& redemptionId) {
  // A refused QR request goes to the status screen as Failed, with the typed amount and no
  // transaction ID or redemption; showStatus clears the waiting state.
  if (!response.success) {
    return showStatus({.amount = amountWithoutGrouping(amountTxt->text),
                       .paymentMode = localize("Bharat QR"),
                       .contactNo = mobileNoTxt->text,
                       .status = "Failed",
                       .statusMessage = descriptionTxt->text,
                       .terminalID = selectedTerminal(),
                       .payerVPA = response.payerVpa.value_or("")});
  }
  // The form stops waiting before the QR screen opens over it.
  isAwaitingAnswer = false;
  update();
  // The QR screen gets the validated amount, the base64 of the response's data or empty, the typed
  // description and the redemption id.
  auto qr = QRCodeVC::instantiate("", mobileNoTxt->text, amountText,
                                  response.data ? base64Encode(*response.data) : std::string(), descriptionTxt->text,
                                  redemptionId, inputs.selectedTID);
  // This screen becomes the QR screen's delegate, so its close reports back here.
  qr->delegate = std::static_pointer_cast<Self>(shared_from_this());
  qr->modalPresentationStyle = ModalPresentationStyle::overCurrentContext;
  // The QR screen is presented through the navigation controller; without one, nothing opens.
  if (auto* stack = navigationController()) stack->present(qr, true);
}

// Shared by cash and SMS pay. Any answer type with optional mTxnid, status and payerVpa fits, and
// absent values become empty strings.
template <class Answer>
void PaymentModesDetailsVC::showPaymentStatus(const char* modeName, const std::string& amount, const std::string& tid,
                                              const std::string& redemptionId, const Answer& answer) {
  // Unlike pay later, the redemption id goes along as redemptionData.
  showStatus({.amount = amount,
              .paymentMode = modeName,
              .txnId = answer.mTxnid.value_or(""),
              .contactNo = mobileNoTxt->text,
              .status = answer.status.value_or(""),
              .statusMessage = descriptionTxt->text,
              .terminalID = tid,
              .redemptionData = redemptionId,
              .payerVPA = answer.payerVpa.value_or("")});
}

void PaymentModesDetailsVC::showStatus(PaymentModeStatusDataModel::Fields fields) {
  // Each answer clears the waiting state first, even when no status screen comes back.
  isAwaitingAnswer = false;
  update();
  // The terminal is looked up again here rather than taken from fields.terminalID.
  if (auto status = PaymentModesStatusVC::forPayment(std::move(fields), std::static_pointer_cast<Self>(shared_from_this()),
                                                     selectedTerminal()))
    show(status);
}

}  // namespace kassio
