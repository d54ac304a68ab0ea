#pragma once

#include "kassio/platform/ui/Color.h"

// The fixed colours the module's screens share, written once.
namespace kassio::palette {

constexpr platform::Color text{0x17, 0x1F, 0x12, 1};     // titles and values
constexpr platform::Color caption{0x5C, 0x63, 0x58, 1};  // captions and secondary lines
constexpr platform::Color brand{0x00, 0x5B, 0xAC, 1};    // the bank's blue: actions and links
constexpr platform::Color line{0xD9, 0xDD, 0xE3, 1};     // separators and card borders

}  // namespace kassio::palette
