#pragma once

namespace kassio::platform {

// The system's app-store review prompt. The system decides whether the prompt actually shows;
// the module only asks, in the first connected window scene.
class StoreReview {
 public:
  virtual ~StoreReview() = default;
  virtual void requestReview() = 0;
};

}  // namespace kassio::platform
