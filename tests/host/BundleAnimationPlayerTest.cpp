/*
 * Tests that a BundleAnimationPlayer reads animations from JSON files in one folder, and that an
 * AnimationView plays their frames on the virtual host's run loop. Before each test, the fixture
 * makes a fresh folder, writes a three-frame "ring" animation with half-second frames, and sets
 * the platform's animation player to read from that folder. The folder is removed after each test.
 * `shown` gives the name of the view's current frame, or an empty string when there is no frame.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "host/BundleAnimationPlayer.h"
#include "host/VirtualHost.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/ui/AnimationView.h"

namespace kassio::host {
namespace {

// Animation files in a folder of their own, played on the test host's virtual clock.
class Animations : public testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps separate test processes out of each other's folders, and
    // remove_all clears whatever an earlier run left there.
    folder_ = std::filesystem::temp_directory_path() / ("kassio-animations-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    write("ring", R"({"frameDuration": 0.5, "frames": ["ring1", "ring2", "ring3"]})");
    platform::Platform::current().animationPlayer = std::make_shared<BundleAnimationPlayer>(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  void write(const std::string& name, const std::string& text) { std::ofstream(folder_ / (name + ".json")) << text; }
  std::string shown(const platform::AnimationView& view) const {
    auto frame = view.currentFrame();
    return frame ? frame->assetName : "";
  }

  VirtualHost device;
  std::filesystem::path folder_;
};

TEST_F(Animations, OnlyWellFormedFilesInTheFolderAreAnimations) {
  write("empty", R"({"frames": []})");
  write("text", "not json");
  write("stopped", R"({"frameDuration": 0, "frames": ["a"]})");
  write("numbers", R"({"frames": [1, 2]})");
  BundleAnimationPlayer player(folder_);
  ASSERT_TRUE(player.animationNamed("ring"));
  EXPECT_EQ(player.animationNamed("ring")->frames.size(), 3u);
  // Refused names include a missing file and the four malformed files written above, as well as
  // names that climb out of the folder, are empty or begin with a dot.
  for (const char* name : {"missing", "empty", "text", "stopped", "numbers", "../ring", "", ".ring"})
    EXPECT_FALSE(player.animationNamed(name)) << name;
}

TEST_F(Animations, PlaysItsFramesOnTheRunLoopOnceOrInALoop) {
  auto view = platform::AnimationView::named("ring");
  EXPECT_EQ(shown(*view), "ring1") << "the first frame shows at once";
  view->play();
  // Each frame lasts 0.5 s, so after 0.5 s the view is on frame index 1.
  device.loop()->advance(0.5);
  EXPECT_EQ(shown(*view), "ring2");
  // Another 1.0 s would reach index 3, but there are only three frames, so play-once stops on
  // ring3.
  device.loop()->advance(1.0);
  EXPECT_EQ(shown(*view), "ring3");
  EXPECT_FALSE(view->isPlaying()) << "once through, it stops on its last frame";

  view->loopMode = platform::AnimationLoopMode::loop;
  view->play();
  // In loop mode, playing from the last frame wraps back to ring1 after one frame duration.
  device.loop()->advance(0.5);
  EXPECT_EQ(shown(*view), "ring1") << "a loop starts over";
  view->stop();
  // Two seconds is four frame durations, and a stopped view still stays on its frame.
  device.loop()->advance(2);
  EXPECT_EQ(shown(*view), "ring1");
  EXPECT_EQ(shown(*platform::AnimationView::named("missing")), "") << "an unknown animation has no frame";
}

}  // namespace
}  // namespace kassio::host
