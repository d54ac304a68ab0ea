/*
 * The bordered box, its caption and its text field are all built in loadView, and each part
 * becomes one of the two outlets.
 */
#include "kassio/payment/CustomTextField.h"

#include "kassio/platform/ui/Elements.h"

namespace kassio {

using namespace platform;

std::shared_ptr<CustomTextField> CustomTextField::make() {
  auto field = std::make_shared<CustomTextField>();
  // Loading at once means both outlets exist before a screen styles them or sets their delegate.
  field->loadIfNeeded();
  return field;
}

void CustomTextField::loadView() {
  applyBox(*this, {.cornerRadius = 8, .border = Color{0x9C, 0xA3, 0xAF, 1}, .borderWidth = 1});
  add(textLabel, makeLabel({.font = Font{"Lato-Regular", 12}}));
  add(textFIeld, makeTextField({.font = Font{"Lato-Medium", 16}, .box = {.size = {0, 36}}}));
}

}  // namespace kassio
