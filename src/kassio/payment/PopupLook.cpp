/*
 * Gives payment popups their shared look by writing colours, corners, shadow and border onto the
 * views passed in; nothing is stored between calls.
 */
#include "kassio/payment/PopupLook.h"

#include "kassio/payment/CustomTextField.h"

namespace kassio::popup {

using namespace platform;

void applySheetLook(View& sheet, double radius, const Shadow& shadow) {
  sheet.backgroundColor = Color::white();
  sheet.cornerRadius = radius;
  // Only the two top corners are rounded, and the border is removed by zero width together with a
  // cleared colour.
  sheet.maskedCorners = minXMinYCorner | maxXMinYCorner;
  sheet.shadow = shadow;
  sheet.borderWidth = 0;
  sheet.borderColor.reset();
}

Shadow sheetShadow() { return Shadow{Color::black(), 0.2, 5, {0, -5}}; }

void applyButtonLook(Button& button, const Color& color) { button.backgroundImageColor = color; }

void applyFieldLook(CustomTextField& field) {
  field.borderColor = fieldGrey;
  field.backgroundColor = fieldBackground;
  field.textLabel->textColor = fieldGrey;
  field.textLabel->backgroundColor = fieldBackground;
  field.textFIeld->textColor = fieldGrey;
}

}  // namespace kassio::popup
