/*
 * Checks that PaymentModeButton's JSON description keeps the ordinary button fields (kind, title,
 * tag) and adds isPaymentEnabled, written again on each describe call as the flag changes.
 */
#include "kassio/ui/PaymentModeButton.h"

#include <gtest/gtest.h>

namespace kassio {
namespace {

TEST(PaymentModeButton, DumpsWhetherItsModeIsEnabledBesideTheButtonsOwnProperties) {
  PaymentModeButton button;
  button.setTitle("Cash");
  button.tag = 4;
  nlohmann::ordered_json out;
  button.describe(out);
  EXPECT_EQ(out["kind"], "button");
  EXPECT_EQ(out["title"], "Cash");
  EXPECT_EQ(out["tag"], 4);
  EXPECT_EQ(out["isPaymentEnabled"], false);
  button.isPaymentEnabled = true;
  button.describe(out);
  EXPECT_EQ(out["isPaymentEnabled"], true);
}

}  // namespace
}  // namespace kassio
