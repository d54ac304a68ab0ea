/*
 * Hosts one ScriptDriver run on a single module thread. The web server's threads reach it only
 * through a mutex-guarded task queue: each request queues a closure and blocks on a promise. The
 * run() loop sleeps until a task arrives, the virtual run loop's next timer falls due, or
 * kIdleWake passes. It then runs the tasks, advances the virtual clock by the elapsed wall time,
 * and republishes. A snapshot gets a new version only when its serialized text changes, and
 * waitForChange() lets event streams block on that version. stop() sets a flag that ends the loop,
 * answers whatever is still queued and wakes every waiter.
 */
#include "sim/WebSimulator.h"

#include <algorithm>
#include <array>
#include <future>
#include <string_view>

#include "kassio/platform/foundation/Date.h"
#include "kassio/transactions/AuthCustome.h"

namespace kassio::sim {

namespace {

using Json = WebSimulator::Json;
using std::chrono::steady_clock;

// The screens a person may start from: every factory of the module that makes a screen.
constexpr std::array kFactories{"getNewViewControllerFlow", "getNewViewControllerFlow1",
                                "getNewViewControllerFromPayLater", "getViewControllerWithNimbleportFlow",
                                "getViewControllerWithPayLaterFlow"};
// What a person's hands can do on the phone.
constexpr std::array kUserActions{"tap",        "type",        "deleteBackward", "clear", "endEditing",
                                  "swipe",      "pickContact", "pickOutlet",     "alertAction", "navigate"};
constexpr std::array kLanguages{"en", "hi"};
constexpr double kSlowAnswerSeconds = 5;
// How often the loop looks up with nothing due: the longest a network answer waits to be run.
constexpr auto kIdleWake = std::chrono::milliseconds(100);

// A linear search of a short table, comparing each C string through std::string's operator==.
template <std::size_t N>
bool listed(const std::array<const char*, N>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(), [&](const char* candidate) { return name == candidate; });
}

Json refused(const std::string& error) { return {{"ok", false}, {"error", error}}; }

// A bank's refusal in the words every answer of the wire protocol carries.
Json declineBody() {
  const std::string message = "Declined by the bank";
  return {{"status", "Failed"},     {"statusCode", "D01"},       {"errorCode", "D01"},
          {"message", message},     {"respMsg", message},        {"respMessage", message},
          {"responseMessage", message}};
}

// The wall clock as a start command writes its time, in the module's time zone.
std::string wallClockNow() {
  // Seconds since the epoch as a double, formatted by the reader the same way a start command
  // writes its now.
  const auto seconds = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  return ArgumentReader::scriptDate(platform::Date{seconds});
}

}  // namespace

// The first factory serves until a start chooses another.
WebSimulator::WebSimulator(Options options) : options_(std::move(options)), factory_(kFactories[0]) {}

Json WebSimulator::choices() const {
  Json fixtures = Json::array();
  std::error_code failure;
  // The error_code overload turns a missing or unreadable folder into an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(options_.fixtureFolder, failure))
    if (entry.path().extension() == ".json") fixtures.push_back(entry.path().filename().string());
  // Sorted so the page's list and startRun's membership check see a stable order.
  std::sort(fixtures.begin(), fixtures.end());
  Json cases = Json::array();
  for (auto name : authCustomeCaseNames()) cases.push_back(std::string(name));
  return {{"factories", kFactories},
          {"fixtures", fixtures},
          {"languages", kLanguages},
          {"cases", cases},
          {"answers", {"success", "declined", "none", "slow"}}};
}

// ---- The module's thread ----

void WebSimulator::run() {
  // The first run uses the configured fixture in English with the theme on. If that fixture is not
  // in the folder, startRun refuses, driver_ stays null and the page starts with no run.
  startRun(Json{{"factory", factory_}, {"fixture", options_.fixture}, {"language", "en"}, {"theme", true}});
  publish();
  for (;;) {
    std::deque<std::function<void()>> tasks;
    {
      std::unique_lock lock(mutex_);
      // By default the loop wakes 100 ms ahead; an earlier virtual timer brings the wake forward.
      auto wake = steady_clock::now() + kIdleWake;
      if (driver_ && driver_->environment()) {
        auto& loop = driver_->environment()->runLoop();
        if (auto due = loop.nextDueDate()) {
          // clockSetAt_ is the wall moment at which loop.now() last matched the wall clock, so the
          // timer's wall time is clockSetAt_ plus its virtual distance. Overdue timers count as
          // zero, which makes the wait return at once.
          const auto ahead = std::chrono::duration<double>(std::max(0.0, due->timeIntervalSince(loop.now())));
          wake = std::min(wake, clockSetAt_ + std::chrono::duration_cast<steady_clock::duration>(ahead));
        }
      }
      // Waiting releases the mutex so server threads can queue tasks, and the predicate absorbs
      // spurious wakeups.
      tasksArrived_.wait_until(lock, wake, [&] { return stopping_ || !tasks_.empty(); });
      if (stopping_) break;
      // Tasks are swapped out and run without the lock, because a task calls stopped() and
      // publish() locks the mutex; new tasks can queue meanwhile.
      tasks.swap(tasks_);
    }
    const bool acted = !tasks.empty();
    runTasks(tasks);
    // keepTime() is evaluated first, so the clock advances on every wake. Publishing happens only
    // when a timer fell due or a task ran, so idle wakes do not re-render.
    if (keepTime() || acted) publish();
  }
  // What is still queued is answered with nothing; the run's objects end on their own thread.
  std::deque<std::function<void()>> left;
  {
    std::lock_guard lock(mutex_);
    left.swap(tasks_);
  }
  // stopping_ is already set, so each leftover closure answers its promise with the stopping
  // refusal and never touches the driver, and every waiting server thread returns.
  runTasks(left);
  driver_.reset();
  // Wakes the event streams so they see the stop.
  changed_.notify_all();
}

// Tasks run in FIFO order, the order in which the requests were queued.
void WebSimulator::runTasks(std::deque<std::function<void()>>& tasks) {
  while (!tasks.empty()) {
    tasks.front()();
    tasks.pop_front();
  }
}

bool WebSimulator::keepTime() {
  if (!driver_ || !driver_->environment()) return false;
  auto& loop = driver_->environment()->runLoop();
  const auto now = steady_clock::now();
  // Wall seconds since the clocks last matched. For example, 0.1 s after the last call, a timer
  // 0.05 s ahead counts as fallen due (0.05 <= 0.1), and the wait advances the loop by 0.1 s.
  const double elapsed = std::chrono::duration<double>(now - clockSetAt_).count();
  clockSetAt_ = now;
  const auto due = loop.nextDueDate();
  // Measured before the wait, which moves loop.now().
  const bool fellDue = due && due->timeIntervalSince(loop.now()) <= elapsed;
  // Advancing through the driver's own wait command runs timers on the same path as a scripted
  // wait.
  driver_->run(Json{{"do", "wait"}, {"seconds", elapsed}}, 0);
  return fellDue;
}

Json WebSimulator::inspect(const char* command) {
  auto line = driver_->run(Json{{"do", command}}, 0);
  // A result line without "result", such as a refusal, gives null.
  return line.contains("result") ? line["result"] : Json();
}

void WebSimulator::publish() {
  if (!driver_) return;
  Json screen = {{"html", driver_->screenHtml()}, {"factory", factory_}, {"top", inspect("nav").value("top", "")}};
  Json panel = {{"requests", inspect("requests")},
                {"notifications", inspect("notifications")},
                {"defaults", inspect("defaults")}};
  // Kept for file(), which resolves the page's indexes against this same list.
  files_ = inspect("outbox");
  Json files = Json::object();
  for (const char* kind : {"photos", "shared"}) {
    files[kind] = Json::array();
    // Only the file's name and size reach the page; full paths stay here and are served by index.
    for (const auto& file : files_.value(kind, Json::array()))
      files[kind].push_back({{"name", std::filesystem::path(file.value("path", "")).filename().string()},
                             {"bytes", file.value("bytes", 0)}});
  }
  panel["files"] = std::move(files);
  panel["urls"] = files_.value("urls", Json::array());
  std::string screenText = screen.dump();
  std::string panelText = panel.dump();
  // The lock covers only the comparison and the store, since the inspections above run driver
  // commands.
  std::lock_guard lock(mutex_);
  // Identical texts publish nothing, so a version counts real changes only and idle streams send
  // just keep-alives.
  if (screenText == snapshot_.screen && panelText == snapshot_.panel) return;
  snapshot_.screen = std::move(screenText);
  snapshot_.panel = std::move(panelText);
  ++snapshot_.version;
  changed_.notify_all();
}

// ---- From the server's threads ----

std::optional<Json> WebSimulator::onModuleThread(std::function<Json()> task) {
  // The promise is shared with the queued closure, which sets it on the module thread while this
  // thread waits on the future.
  auto promise = std::make_shared<std::promise<Json>>();
  auto result = promise->get_future();
  {
    std::lock_guard lock(mutex_);
    // This is checked under the same lock run() uses to drain, so a task is either queued before
    // the final drain or refused here.
    if (stopping_) return std::nullopt;
    tasks_.push_back([promise, task = std::move(task), this] {
      if (stopped()) return promise->set_value(refused("the simulator is stopping"));
      try {
        promise->set_value(task());
      } catch (const std::exception& failure) {
        // A throwing task still answers, with its exception message as the refusal.
        promise->set_value(refused(failure.what()));
      }
    });
  }
  tasksArrived_.notify_one();
  // Blocks this server thread until the module thread sets the value.
  return result.get();
}

std::optional<Json> WebSimulator::start(const Json& choice) {
  return onModuleThread([this, choice] { return startRun(choice); });
}

Json WebSimulator::startRun(const Json& choice) {
  if (!choice.is_object()) return refused("a start is an object of the person's choices");
  const std::string factory = choice.value("factory", "");
  const std::string fixture = choice.value("fixture", "");
  const std::string language = choice.value("language", "en");
  if (!listed(kFactories, factory)) return refused("factory is one of the module's screen factories");
  if (!listed(kLanguages, language)) return refused("language is en or hi");
  if (choice.contains("theme") && !choice["theme"].is_boolean()) return refused("theme is true or false");
  // Only names from the folder's current listing pass, so the path built below stays inside
  // fixtureFolder.
  const auto fixtures = choices()["fixtures"];
  if (std::find(fixtures.begin(), fixtures.end(), fixture) == fixtures.end())
    return refused("fixture is one of " + fixtures.dump());
  driver_.reset();  // the old run's platform goes before the new one is installed
  driver_ = std::make_unique<ScriptDriver>(options_.driver);
  factory_ = factory;
  // Start and open take line numbers 1 and 2, as in a two-line script.
  auto started = driver_->run(Json{{"do", "start"},
                                   {"fixture", (options_.fixtureFolder / fixture).string()},
                                   {"now", wallClockNow()},
                                   {"language", language},
                                   {"theme", choice.value("theme", true)}},
                              1);
  // Set even when the start fails, because keepTime measures from the moment the new driver's
  // clock was set.
  clockSetAt_ = steady_clock::now();
  // A failed start's result line is returned as it is, and no screen is opened.
  if (!started.value("ok", false)) return started;
  return driver_->run(Json{{"do", "open"}, {"factory", factory}}, 2);
}

std::optional<Json> WebSimulator::act(const Json& command) {
  return onModuleThread([this, command]() -> Json {
    if (!driver_) return refused("no run: start one first");
    const std::string name = command.is_object() ? command.value("do", "") : "";
    // Only a person's actions pass here, not driver commands such as start or wait.
    if (!listed(kUserActions, name)) return refused("an action is one of a person's: tap, type, …");
    return driver_->run(command, 0);
  });
}

std::optional<Json> WebSimulator::answer(const Json& choice) {
  return onModuleThread([this, choice]() -> Json {
    if (!driver_) return refused("no run: start one first");
    const std::string kind = choice.value("case", "");
    const std::string answer = choice.value("answer", "");
    if (!authCustomeCaseNamed(kind)) return refused("case is a request case name");
    Json reply = {{"do", "reply"}, {"case", kind}};
    if (answer == "success") return Json{{"ok", true}};  // the bank answers as it will
    if (answer == "declined") {
      reply["json"] = declineBody();
    } else if (answer == "none") {
      reply["fail"] = true;
    } else if (answer == "slow") {
      // The reply is held back by kSlowAnswerSeconds, 5 seconds.
      reply["delay"] = kSlowAnswerSeconds;
    } else {
      return refused("answer is success, declined, none or slow");
    }
    return driver_->run(reply, 0);
  });
}

std::optional<std::filesystem::path> WebSimulator::file(const std::string& kind, std::size_t index) {
  auto found = onModuleThread([this, kind, index]() -> Json {
    // This is read on the module thread because publish() rewrites files_ there.
    const auto& list = files_.value(kind, Json::array());
    if (kind != "photos" && kind != "shared") return Json();
    if (index >= list.size()) return Json();
    return list[index].value("path", "");
  });
  // An unknown kind, an index out of range, an empty path or a stopped simulator all give none.
  if (!found || !found->is_string() || found->get<std::string>().empty()) return std::nullopt;
  return std::filesystem::path(found->get<std::string>());
}

void WebSimulator::stop() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so both wait predicates see it; the notifications follow after the lock
    // is released.
    stopping_ = true;
  }
  tasksArrived_.notify_all();
  changed_.notify_all();
}

bool WebSimulator::stopped() const {
  std::lock_guard lock(mutex_);
  return stopping_;
}

WebSimulator::Snapshot WebSimulator::waitForChange(std::uint64_t seen, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // A snapshot already newer than seen returns at once. On timeout the current snapshot comes back
  // unchanged, which the stream sends as a keep-alive.
  changed_.wait_for(lock, timeout, [&] { return stopping_ || snapshot_.version > seen; });
  return snapshot_;
}

}  // namespace kassio::sim
