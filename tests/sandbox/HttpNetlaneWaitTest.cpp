#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "host/HttpNetlane.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/VirtualRunLoop.h"
#include "kassio/transactions/LoyaltyResponse.h"

namespace kassio::sandbox::test {
namespace {

using namespace std::chrono_literals;

// A server that holds every answer until it is let go.
class GatedServer {
 public:
  GatedServer() {
    server_.Post(R"(.*)", [this](const httplib::Request&, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      opened_.wait_for(lock, 20s, [this] { return open_; });
      response.set_content(R"({"status":"Success"})", "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~GatedServer() {
    open();
    server_.stop();
    thread_.join();
  }
  void open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    opened_.notify_all();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

// A host that steps a virtual loop itself (the script driver) waits for the calls it made, then
// runs their completions: none may still be on its way when the wait says they are all in.
class HttpNetlaneWait : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = std::exchange(platform::Platform::current().runLoop, loop); }
  void TearDown() override { platform::Platform::current().runLoop = previous_; }

  std::shared_ptr<platform::VirtualRunLoop> loop = std::make_shared<platform::VirtualRunLoop>(platform::Date{0});

 private:
  std::shared_ptr<platform::RunLoop> previous_;
};

TEST_F(HttpNetlaneWait, EndsOnlyOnceEveryReplyIsOnTheMainLoop) {
  GatedServer server;
  auto netlane = host::HttpNetlane::make({.baseUrl = server.url(), .workerThreads = 2});
  ASSERT_TRUE(netlane);
  EXPECT_TRUE(netlane->waitForCalls(0s)) << "nothing sent yet";

  // More calls than workers: some wait in the queue while the others are under way.
  constexpr int calls = 5;
  int completed = 0;
  for (int i = 0; i < calls; ++i)
    netlane->callAPIService<LoyaltyResponse>(false, AuthCustome::loyalty("9876543210", "T1"),
                                             [&](std::optional<LoyaltyResponse> answer) {
                                               EXPECT_TRUE(answer);
                                               ++completed;
                                             });
  EXPECT_FALSE(netlane->waitForCalls(200ms)) << "the server has answered nothing yet";
  server.open();
  EXPECT_TRUE(netlane->waitForCalls(20s));
  loop->runDue();
  EXPECT_EQ(completed, calls);
  EXPECT_TRUE(netlane->waitForCalls(0s));
}

}  // namespace
}  // namespace kassio::sandbox::test
