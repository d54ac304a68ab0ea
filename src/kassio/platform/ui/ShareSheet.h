#pragma once

#include <cstdint>
#include <vector>

namespace kassio::platform {

class Screen;
class View;

// The system share sheet with one image item, presented by `presenter`; where the platform
// shows it as a popover it points at `anchor`.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void shareImage(std::vector<std::uint8_t> png, Screen& presenter, View* anchor, bool animated) = 0;
};

}  // namespace kassio::platform
