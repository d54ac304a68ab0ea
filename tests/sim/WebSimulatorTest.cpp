/*
 * Tests WebSimulator with its run loop on a separate thread, as a web server's own threads would
 * drive it. A page's person actions go through act, while starting and the bank's answers take
 * their own calls, start and answer, and file serves saved files. waitForChange returns versioned
 * snapshots of the screen, and screenWhen polls them until a wanted screen shows. Every call is
 * checked to return a reply with ok false whenever it is given something it refuses.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "sim/WebSimulator.h"

namespace kassio::sim {
namespace {

using Json = WebSimulator::Json;
using namespace std::chrono_literals;

// The simulator's module thread running beside the test, as the web server's threads see it.
class WebSimulatorTest : public ::testing::Test {
 protected:
  void SetUp() override { moduleThread = std::thread([this] { simulator.run(); }); }
  void TearDown() override {
    // stop is called before join so that run returns and the join can finish.
    simulator.stop();
    moduleThread.join();
  }
  // The screen's JSON once the page shows a screen satisfying `wanted`.
  Json screenWhen(const std::function<bool(const Json&)>& wanted) {
    // Each wait passes the last version seen so it waits for a newer snapshot; there are at most
    // 100 rounds of up to 100 ms.
    std::uint64_t seen = 0;
    for (int i = 0; i < 100; ++i) {
      const auto snapshot = simulator.waitForChange(seen, 100ms);
      seen = snapshot.version;
      // An empty screen text means nothing is shown yet.
      if (snapshot.screen.empty()) continue;
      auto screen = Json::parse(snapshot.screen);
      if (wanted(screen)) return screen;
    }
    // A null value if no wanted screen appeared, which makes top() compare "" and the test fail.
    return Json();
  }
  static bool top(const Json& screen, const char* name) { return screen.value("top", "") == name; }

  // The fixture is named inside the fixture folder and read from there.
  WebSimulator simulator{{.fixtureFolder = KASSIO_SOURCE_DIR "/fixtures", .fixture = "demo-merchant.json", .driver = {}}};
  std::thread moduleThread;
};

TEST_F(WebSimulatorTest, StartsOnTheDashboardAndFollowsTaps) {
  EXPECT_TRUE(top(screenWhen([](const Json& s) { return top(s, "PaymentDashboardVC"); }), "PaymentDashboardVC"));
  // Tapping viewTop on the dashboard leads to PaymentVC.
  const auto tapped = simulator.act({{"do", "tap"}, {"target", "viewTop"}});
  ASSERT_TRUE(tapped);
  EXPECT_EQ(*tapped, (Json{{"ok", true}}));
  const auto screen = screenWhen([](const Json& s) { return top(s, "PaymentVC"); });
  EXPECT_NE(screen.value("html", "").find("id=\"btnCollectPayment\""), std::string::npos);
}

// Only a person's actions reach the module from the page; the bank's answers and the start take
// their own endpoints, each checking what it is given.
TEST_F(WebSimulatorTest, RefusesWhatAPersonCannotDo) {
  // act refuses setDefault, reply, start, shot and a non-object, each time still returning a
  // reply.
  for (const Json& command : {Json{{"do", "setDefault"}, {"key", "deepLinkValue"}, {"value", 3}},
                              Json{{"do", "reply"}, {"case", "QRPay"}, {"fail", true}},
                              Json{{"do", "start"}}, Json{{"do", "shot"}, {"path", "/tmp/x.png"}}, Json::array()}) {
    const auto result = simulator.act(command);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->value("ok", true)) << command.dump();
  }
  // start refuses a factory that is not offered, a fixture path that climbs out with "..", an
  // unknown language and a non-text factory.
  for (const Json& choice : {Json{{"factory", "PaymentModesStatusVC"}, {"fixture", "demo-merchant.json"}},
                             Json{{"factory", "getNewViewControllerFlow"}, {"fixture", "../../etc/passwd"}},
                             Json{{"factory", "getNewViewControllerFlow"}, {"fixture", "demo-merchant.json"},
                                  {"language", "fr"}},
                             Json{{"factory", 7}}}) {
    const auto result = simulator.start(choice);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->value("ok", true)) << choice.dump();
  }
  // answer refuses an unknown answer and an unknown case.
  for (const Json& choice : {Json{{"case", "QRPay"}, {"answer", "maybe"}}, Json{{"case", "nope"}, {"answer", "none"}}}) {
    const auto result = simulator.answer(choice);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->value("ok", true)) << choice.dump();
  }
  // file returns nothing before any save and for a name with a parent-directory step.
  EXPECT_FALSE(simulator.file("photos", 0)) << "nothing saved yet";
  EXPECT_FALSE(simulator.file("../secret", 0));
}

}  // namespace
}  // namespace kassio::sim
