#pragma once

#include <functional>
#include <memory>

#include "kassio/entry/MainFilterData.h"
#include "kassio/platform/text/Uuid.h"
#include "kassio/platform/ui/Screen.h"

namespace kassio {

// The outlet filter's entry point, as the payments screens call it.
class FiltoraManager {
 public:
  FiltoraManager() = delete;

  // showPaymentDashBoard(prefillFilterData:selectedUDID:isFromTransactionVC:
  // didDismissWithselectedFilterOutlets:) — the picker over `prefillFilterData`, with the outlet
  // `selectedUDID` marked; the chosen outlet's identifier goes to the completion. The caller shows
  // the screen.
  static std::shared_ptr<platform::Screen> showPaymentDashBoard(const MainFilterData& prefillFilterData,
                                                                platform::Uuid selectedUDID, bool isFromTransactionVC,
                                                                std::function<void(platform::Uuid)> didDismiss);
};

}  // namespace kassio
