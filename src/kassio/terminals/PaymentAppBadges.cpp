/*
 * Adds four payment-app badges to a row.
 */
#include "kassio/terminals/PaymentAppBadges.h"

#include "kassio/platform/ui/Elements.h"

namespace kassio {

using namespace platform;

void addPaymentAppBadges(StackView& row) {
  // Four 32-point badges with 12-point spacing fill exactly 164 points: 4×32 + 3×12.
  for (const char* badge : {"cardTypeGpay", "cardTypePaytm", "cardTypePay", "cardTypeUPI"})
    row.addSubview(makeImageView({.image = Image::named(badge), .box = {.size = {32, 32}}}));
}

}  // namespace kassio
