#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kassio {

// The host flow a screen runs in: the business hub (a mode button opens its details at once) or
// the settlement of a pay-later due (pick a mode, then confirm). Screens hold an optional flow;
// no flow is a third state of its own.
enum class PaymentFlowType {
  nimbleport,
  payLater,
};

// In JSON and scripts a flow is written by its case name.
inline std::string rawValue(PaymentFlowType flow) {
  return flow == PaymentFlowType::nimbleport ? "nimbleport" : "payLater";
}
inline std::optional<PaymentFlowType> fromRaw(std::string_view raw, PaymentFlowType*) {
  if (raw == "nimbleport") return PaymentFlowType::nimbleport;
  if (raw == "payLater") return PaymentFlowType::payLater;
  return std::nullopt;
}

}  // namespace kassio
