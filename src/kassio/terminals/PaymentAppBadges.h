#pragma once

#include "kassio/platform/ui/StackView.h"

namespace kassio {

// Fills `row` (a horizontal stack 164 points wide) with the badges of the payment apps that scan
// the module's QR codes.
void addPaymentAppBadges(platform::StackView& row);

}  // namespace kassio
