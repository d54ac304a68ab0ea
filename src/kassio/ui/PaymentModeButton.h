#pragma once

#include <nlohmann/json.hpp>

#include "kassio/platform/ui/Button.h"

namespace kassio {

// A payment mode's tile button: whether the terminal may take payments in that mode. A button
// still answers taps while the mode is off, so the screen can say why it cannot be used.
class PaymentModeButton final : public platform::Button {
 public:
  bool isPaymentEnabled = false;

  void describe(nlohmann::ordered_json& out) const override {
    Button::describe(out);
    out["isPaymentEnabled"] = isPaymentEnabled;
  }
};

}  // namespace kassio
