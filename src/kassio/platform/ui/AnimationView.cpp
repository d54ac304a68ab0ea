/*
 * Builds an animation view from the platform's player and steps through its frames on a repeating
 * run-loop timer. named copies the frames once, and play starts the timer, whose ticks call
 * advance to move on, wrap or stop. stop and the destructor invalidate the timer, and describe
 * reports the state.
 */
#include "kassio/platform/ui/AnimationView.h"

#include <nlohmann/json.hpp>

#include "kassio/platform/foundation/Platform.h"

namespace kassio::platform {

std::shared_ptr<AnimationView> AnimationView::named(const std::string& name) {
  auto view = std::make_shared<AnimationView>();
  view->animationName = name;
  if (auto& player = Platform::current().animationPlayer) {
    // With no player, or no animation of that name, animation_ keeps no frames, so currentFrame
    // stays empty.
    if (auto animation = player->animationNamed(name)) view->animation_ = std::move(*animation);
  }
  return view;
}

AnimationView::~AnimationView() { stop(); }

void AnimationView::play() {
  // Clears any earlier timer, so a second play never leaves two timers advancing the same view.
  stop();
  playing_ = true;
  auto& loop = Platform::current().runLoop;
  // playing_ is already true here, so with no run loop or fewer than two frames the view reports
  // playing while frame_ never moves.
  if (!loop || animation_.frames.size() < 2) return;
  // The timer holds the view weakly: a view that is gone stops by itself.
  std::weak_ptr<View> weak = shared_from_this();
  timer_ = loop->scheduledTimer(animation_.frameDuration, true, [weak](Timer& timer) {
    auto view = std::static_pointer_cast<AnimationView>(weak.lock());
    if (!view) return timer.invalidate();
    view->advance();
  });
}

void AnimationView::advance() {
  // With 3 frames at frame_ 2 the test is 3 < 3, false, so a looping view returns to 0 and a
  // play-once view stops on its last frame.
  if (frame_ + 1 < animation_.frames.size()) {
    ++frame_;
  } else if (loopMode == AnimationLoopMode::loop) {
    frame_ = 0;
  } else {
    stop();
  }
}

void AnimationView::stop() {
  playing_ = false;
  if (timer_) timer_->invalidate();
  timer_.reset();
}

std::optional<Image> AnimationView::currentFrame() const {
  if (frame_ >= animation_.frames.size()) return std::nullopt;
  return animation_.frames[frame_];
}

void AnimationView::describe(nlohmann::ordered_json& out) const {
  View::describe(out);
  out["animation"] = animationName;
  out["playing"] = playing_;
  out["loop"] = loopMode == AnimationLoopMode::loop;
  if (auto frame = currentFrame()) out["frame"] = frame->assetName;
}

}  // namespace kassio::platform
