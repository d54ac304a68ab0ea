/*
 * Tests turning an address-book phone number into a cleaned mobile number, and picking that number
 * from a contact.
 */
#include "kassio/payment/ContactNumber.h"

#include <gtest/gtest.h>

namespace kassio {
namespace {

// The cases match removing blanks, dashes and brackets and then keeping the last ten characters.
// For example, "+1 (650) 555-0100 ext. 7" becomes "+16505550100ext.7", whose last ten characters
// are "50100ext.7".
TEST(ContactNumber, CleansAnAddressBookNumberIntoAtMostTenCharacters) {
  struct Case {
    const char* written;
    const char* cleaned;
  };
  const Case cases[] = {
      {"+91 98765-43210", "9876543210"},
      {"(123) 4567", "1234567"},
      {"  98765 43210\n", "9876543210"},
      {"0091-(98765)-43210", "9876543210"},
      {"+91\u00A098765\u00A043210", "9876543210"},  // no-break spaces between the groups
      {"\t+91 98765 43210\r\n", "9876543210"},
      {"9876543210", "9876543210"},
      {"+1 (650) 555-0100 ext. 7", "50100ext.7"},  // only blanks, dashes and brackets go
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(cleanedContactNumber(c.written), c.cleaned) << c.written;
}

// Only a contact's first number is used, in cleaned form; a contact with no numbers gives nullopt.
TEST(ContactNumber, TakesTheFirstNumberOfAContactAndNoneWithoutNumbers) {
  EXPECT_EQ(mobileNumberOf({"Asha", "Rao", {"+91 98765-43210", "022 2345 6789"}}), "9876543210");
  EXPECT_EQ(mobileNumberOf({"Ravi", "", {}}), std::nullopt);
}

}  // namespace
}  // namespace kassio
