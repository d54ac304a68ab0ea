#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "kassio/platform/ui/AnimationPlayer.h"

namespace kassio::host {

// The module's animations from its resources: animations/<name>.json lists the frames (image
// assets of images/) and the time each shows, {"frameDuration": 0.1, "frames": ["a", "b"]}.
// A file that is missing or not such a list is no animation.
class BundleAnimationPlayer final : public platform::AnimationPlayer {
 public:
  // Empty: the resource directory found as ResourceDirectory describes, read at each request.
  explicit BundleAnimationPlayer(std::filesystem::path directory = {});
  std::optional<platform::Animation> animationNamed(const std::string& name) override;

 private:
  std::filesystem::path directory_;
};

}  // namespace kassio::host
