#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "sim/ScriptDriver.h"

namespace kassio::sim {

// The module side of the browser simulator. One driver run at a time lives on the thread that
// calls run(): it takes tasks from the web server's threads, keeps the module's clock with the
// wall clock (so timers, the banner carousel and the card countdown run as they would), and
// publishes what the page shows as snapshots: the screen as HTML, and the side panel's data
// (requests, notifications, user defaults, saved and shared images). Everything but run() is
// safe to call from any thread.
class WebSimulator {
 public:
  using Json = nlohmann::ordered_json;

  struct Options {
    std::filesystem::path fixtureFolder;  // the merchants a person may choose from
    std::string fixture;                  // the one chosen first (a file name in that folder)
    ScriptDriver::Options driver;
  };

  // What the page shows now; `version` grows with every change.
  struct Snapshot {
    std::uint64_t version = 0;
    std::string screen;  // {"html","focused","top","run"} as JSON text
    std::string panel;   // {"requests","notifications","defaults","files"} as JSON text
  };

  explicit WebSimulator(Options options);

  // Runs the module until stop(); returns at once when stop() came first.
  void run();
  void stop();

  // On the module's thread, each answering with a result line ({"ok":…}) like the driver's:
  // a new run with the person's choices ({"factory","fixture","language","theme"}), a user
  // action (tap, type, deleteBackward, clear, endEditing, swipe, pickContact, pickOutlet,
  // alertAction, navigate), and the bank's next answer for a case ({"case","answer"}: success,
  // declined, none or slow). Waits for the answer; none when the simulator has stopped.
  std::optional<Json> start(const Json& choice);
  std::optional<Json> act(const Json& command);
  std::optional<Json> answer(const Json& choice);

  // The choices the start page offers: factories, fixtures, languages, the request cases.
  Json choices() const;
  // A saved ("photos") or shared image of this run, by its index in the panel's list.
  std::optional<std::filesystem::path> file(const std::string& kind, std::size_t index);

  // The snapshot newer than `seen`, or the current one once `timeout` has passed or the
  // simulator stops.
  Snapshot waitForChange(std::uint64_t seen, std::chrono::milliseconds timeout);
  bool stopped() const;

 private:
  // Runs `task` on the module's thread and waits for its result.
  std::optional<Json> onModuleThread(std::function<Json()> task);
  Json startRun(const Json& choice);
  void runTasks(std::deque<std::function<void()>>& tasks);
  // Moves the module's clock to the wall clock, running what fell due.
  bool keepTime();
  void publish();
  Json inspect(const char* command);

  Options options_;
  std::unique_ptr<ScriptDriver> driver_;
  std::string factory_;
  std::chrono::steady_clock::time_point clockSetAt_;
  Json files_ = Json::object();

  mutable std::mutex mutex_;
  std::condition_variable tasksArrived_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> tasks_;
  bool stopping_ = false;
  Snapshot snapshot_;
};

}  // namespace kassio::sim
