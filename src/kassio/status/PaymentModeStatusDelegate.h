#pragma once

namespace kassio {

// Told when the merchant leaves the payment status screen, by its close or its action button.
class PaymentModeStatusDelegate {
 public:
  virtual ~PaymentModeStatusDelegate() = default;
  virtual void paymentModeStatusDidClose() = 0;
};

}  // namespace kassio
