/*
 * Converts a dashboard transaction into the receipt screen's text fields, naming its channel and
 * state in the receipt's words. Optional values become empty texts, so the receipt never sees an
 * absent field.
 */
#include "kassio/dashboard/DashboardTransactionStatus.h"

#include "kassio/platform/text/Localization.h"

namespace kassio {

// Only BharatQR goes through localization ("Scan & Pay"); every other channel title is a fixed
// English text, and several differ from the enumerator name, as UPI gives "UPI Collect" and
// LinkPay gives "SMS Pay".
std::string DashboardTransactionStatus::paymentModeTitle(PaymentType type) {
  switch (type) {
    case PaymentType::Cards: return "Cards";
    case PaymentType::UPI: return "UPI Collect";
    case PaymentType::BharatQR: return platform::localize("Scan & Pay");
    case PaymentType::LinkPay: return "SMS Pay";
    case PaymentType::Wallets: return "Wallets";
    case PaymentType::Cash: return "Cash";
    case PaymentType::CashPos: return "CashPos";
    case PaymentType::BankEMI: return "BankEMI";
  }
  // Reached only for a value outside the listed enumerators, which gives an empty title.
  return "";
}

// The sale states read "Success" and "Failed"; the others are spelled as their enumerator names.
std::string DashboardTransactionStatus::statusTitle(TxnState state) {
  switch (state) {
    case TxnState::Initiated: return "Initiated";
    case TxnState::InProgress: return "InProgress";
    case TxnState::SaleSuccess: return "Success";
    case TxnState::SaleFailed: return "Failed";
    case TxnState::RefundSuccess: return "RefundSuccess";
    case TxnState::RefundedFailed: return "RefundedFailed";
    case TxnState::Refunded: return "Refunded";
  }
  return "";
}

PaymentModeStatusDataModel::Fields DashboardTransactionStatus::fieldsOf(const TransactionParam& transaction) {
  const auto text = [](const std::optional<std::string>& value) { return value.value_or(""); };
  // An end time that is present but empty counts as not ended, so the date falls back to the
  // request time.
  const bool ended = transaction.endTime && !transaction.endTime->empty();
  return {
      .customerName = text(transaction.customerName),
      .merchantVPA = text(transaction.merchantVPA),
      .amount = text(transaction.amount),
      .paymentMode = transaction.paymentType ? paymentModeTitle(*transaction.paymentType) : "",
      .txnId = text(transaction.txnid),
      .utr = text(transaction.utr),
      .cardNumber = text(transaction.cardNumber),
      .contactNo = text(transaction.customerMobile),
      .status = transaction.status ? statusTitle(*transaction.status) : "",
      .statusMessage = text(transaction.txnmessage),
      .terminalID = text(transaction.terminalID),
      .upiSettlementType = text(transaction.upiSettlementType),
      .redemptionData = transaction.redemptionList && !transaction.redemptionList->empty()
                            ? transaction.redemptionList->front()
                            : "",
      .desc = text(transaction.transactionParamDescription),
      .bankReferenceId = text(transaction.issuerRefNo),
      .date = ended ? *transaction.endTime : text(transaction.requestTime),
      .payerVPA = text(transaction.payerVpa),
  };
}

}  // namespace kassio
