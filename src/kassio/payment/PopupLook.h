#pragma once

#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/Color.h"
#include "kassio/platform/ui/View.h"

namespace kassio {

class CustomTextField;

// The look the payment popups share.
namespace popup {

inline constexpr platform::Color green{0x80, 0xC3, 0x41, 1};
inline constexpr platform::Color darkText{0x17, 0x1F, 0x12, 1};
inline constexpr platform::Color inactiveGrey{0xA5, 0xA5, 0xA5, 1};
inline constexpr platform::Color fieldGrey{0x9C, 0xA3, 0xAF, 1};
inline constexpr platform::Color fieldBackground{0xF7, 0xF7, 0xF7, 1};
inline constexpr platform::Color backdrop{0, 0, 0, 0.4};

// A bottom sheet: white, rounded by `radius` on its two top corners, casting `shadow` upwards
// or around, without a border.
void applySheetLook(platform::View& sheet, double radius, const platform::Shadow& shadow);
platform::Shadow sheetShadow();  // black, opacity 0.2, radius 5, offset (0, -5)

// Active and inactive looks paint the button's background image in one colour; whether the
// button takes taps is left as it is.
void applyButtonLook(platform::Button& button, const platform::Color& color);

// The grey field look of the confirmation and mobile-number popups.
void applyFieldLook(CustomTextField& field);

}  // namespace popup
}  // namespace kassio
