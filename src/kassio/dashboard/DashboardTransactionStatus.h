#pragma once

#include <string>

#include "kassio/dashboard/PaymentType.h"
#include "kassio/dashboard/TransactionParam.h"
#include "kassio/dashboard/TxnState.h"
#include "kassio/transactions/PaymentModeStatusDataModel.h"

namespace kassio {

// A dashboard transaction as the receipt screen reads it.
struct DashboardTransactionStatus {
  // The receipt's texts, field by field; an absent value is empty. The date is the end time,
  // or the request time while the payment has not ended.
  static PaymentModeStatusDataModel::Fields fieldsOf(const TransactionParam& transaction);

  // The channel as the receipt names it ("Scan & Pay" in the user's language).
  static std::string paymentModeTitle(PaymentType type);
  // The state as the receipt names it ("Success" for a successful sale).
  static std::string statusTitle(TxnState state);
};

}  // namespace kassio
