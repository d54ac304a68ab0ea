#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kassio/platform/foundation/RunLoop.h"
#include "kassio/platform/ui/AnimationPlayer.h"
#include "kassio/platform/ui/View.h"

namespace kassio::platform {

enum class AnimationLoopMode { playOnce, loop };

// Plays a vector animation of the module's resources by name. Made with named(), it shows the
// frames the platform's animation player knows for that name, in turn on the main run loop; one
// the player does not know still plays and stops, with no frame to show.
class AnimationView : public View {
 public:
  static std::shared_ptr<AnimationView> named(const std::string& name);
  ~AnimationView() override;

  std::string kind() const override { return "animation"; }
  std::string animationName;
  AnimationLoopMode loopMode = AnimationLoopMode::playOnce;

  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  // The frame on show; none before the animation is loaded or when it has no frames.
  std::optional<Image> currentFrame() const;

  void describe(nlohmann::ordered_json& out) const override;

 private:
  void advance();

  Animation animation_;
  std::size_t frame_ = 0;
  bool playing_ = false;
  std::shared_ptr<Timer> timer_;
};

}  // namespace kassio::platform
