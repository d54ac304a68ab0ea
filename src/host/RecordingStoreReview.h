#pragma once

#include "kassio/platform/ui/StoreReview.h"

namespace kassio::host {

// The review prompt of a host without an app store: it counts the requests, for whoever runs
// the host to see (the script driver's outbox). Belongs to the main loop.
class RecordingStoreReview final : public platform::StoreReview {
 public:
  void requestReview() override { ++requests_; }
  int requests() const { return requests_; }

 private:
  int requests_ = 0;
};

}  // namespace kassio::host
