#pragma once

#include <memory>

#include "kassio/platform/ui/ContactsService.h"
#include "kassio/platform/ui/Screen.h"

namespace kassio {

// The contact button of the payment forms: with access, the picker (phone numbers only) opens
// over `screen` for `delegate`; asked for the first time, the platform asks the merchant and the
// picker opens once granted; refused, an alert offers the application's settings.
void pickContact(platform::Screen& screen, const std::shared_ptr<platform::ContactPickerDelegate>& delegate);

}  // namespace kassio
