#pragma once

#include <optional>
#include <string>

#include "kassio/dashboard/PaymentType.h"
#include "kassio/dashboard/TransactionParam.h"
#include "kassio/platform/ui/Image.h"

namespace kassio {

// What one row of the dashboard's transaction list shows, worked out once from a transaction.
struct TransactionCellDataAdapter {
  std::optional<std::string> txnId{};
  std::optional<platform::Image> transactionIconImageView{};   // the payment type
  std::optional<platform::Image> transactionStatusImageView{};  // the state
  std::optional<platform::Image> cardIconImageView1{};          // the channel
  std::optional<platform::Image> cardIconImageView2{};          // the card network or payment app
  std::optional<std::string> cardNumberLabel{};  // masked mobile number, else the transaction ID
  std::optional<std::string> amountLabel{};      // "$" and the amount as received
  std::optional<std::string> dateLabel{};        // "hh:mm a"
  std::optional<std::string> amountValue{};      // the amount as received
  std::optional<std::string> amountPrefix{};
  std::optional<bool> isFlexi{};      // settled the same day ("T+0")
  std::optional<bool> isShowFelxi{};  // the settlement may still be shown: not failed or pending
  std::string subType{};
  PaymentType paymentMode = PaymentType::Cash;
  std::string uuid{};

  static TransactionCellDataAdapter from(const TransactionParam& transaction);

  bool operator==(const TransactionCellDataAdapter&) const = default;
};

// All but the last four characters replaced by "X"; four characters or fewer stay as they are.
std::string maskedMobileNumber(std::string_view mobile);

}  // namespace kassio
