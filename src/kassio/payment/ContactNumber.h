#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kassio/platform/ui/ContactsService.h"

namespace kassio {

// A phone number from the address book as the mobile field takes it: the ends trimmed of
// blanks and line breaks, every blank, "-", "(" and ")" removed, and the last ten characters
// kept (all of it when shorter), so a country prefix falls away: "+91 98765-43210" gives
// "9876543210", "(022) 2345" gives "0222345". Blanks of every kind go, the no-break spaces that
// address books put between digit groups included.
std::string cleanedContactNumber(std::string_view phoneNumber);

// The picked contact's first phone number, cleaned; none when the contact has no number.
std::optional<std::string> mobileNumberOf(const platform::Contact& contact);

}  // namespace kassio
