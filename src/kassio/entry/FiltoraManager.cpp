/*
 * Opens the outlet picker for the payments screens: the tree, the marked outlet and the completion
 * go straight to the picker, which the caller then shows.
 */
#include "kassio/entry/FiltoraManager.h"

#include "kassio/entry/FiltoraOutletPickerVC.h"

namespace kassio {

// isFromTransactionVC is accepted and never read, so the same picker comes back either way.
std::shared_ptr<platform::Screen> FiltoraManager::showPaymentDashBoard(const MainFilterData& prefillFilterData,
                                                                       platform::Uuid selectedUDID,
                                                                       bool /*isFromTransactionVC*/,
                                                                       std::function<void(platform::Uuid)> didDismiss) {
  return FiltoraOutletPickerVC::make(prefillFilterData, selectedUDID, std::move(didDismiss));
}

}  // namespace kassio
