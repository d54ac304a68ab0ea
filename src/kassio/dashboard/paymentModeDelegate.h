#pragma once

#include <optional>
#include <string>

#include "kassio/entry/PaymentModeType.h"

namespace kassio {

// The payment screen's side of the payment-mode sheet: the mode the merchant chose, whether a
// terminal sheet should follow, the terminal if one is already known, and whether a card
// payment is a tap on the phone itself.
class paymentModeDelegate {
 public:
  virtual ~paymentModeDelegate() = default;
  virtual void didSelectPaymentMode(PaymentModeType mode, bool showTIDSheet, std::optional<std::string> tid,
                                    bool isTapOnPhone) = 0;
};

}  // namespace kassio
