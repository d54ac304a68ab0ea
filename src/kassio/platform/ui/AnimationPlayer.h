#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kassio/platform/foundation/Date.h"
#include "kassio/platform/ui/Image.h"

namespace kassio::platform {

// A vector animation of the module's bundle, as frames shown in turn.
struct Animation {
  std::vector<Image> frames;
  TimeInterval frameDuration = 0.1;
};

// The platform's animation player: it knows the module's animations by name.
class AnimationPlayer {
 public:
  virtual ~AnimationPlayer() = default;
  // The named animation; none when the bundle has no such animation.
  virtual std::optional<Animation> animationNamed(const std::string& name) = 0;
};

}  // namespace kassio::platform
