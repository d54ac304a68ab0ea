/*
 * Runs a script of JSON commands against the simulated module, one command per call of `run`,
 * answering each with {"ok":true} and an optional result, or with an error and the script line. A
 * static table maps each "do" name to a member function. `run` starts the environment on first
 * use, turns a wrong argument or any exception into that line's error, and then settles, so posted
 * work, image downloads and bank answers run before the next command. `start` installs the
 * environment, loads the fixture, puts the sandbox bank or an HTTP gateway behind the scripted
 * netlane, applies the module configuration and begins logging notifications. Other commands drive
 * screens through ScreenQuery, read state or queue replies, and the last data returned is kept for
 * `expect`.
 */
#include "sim/ScriptDriver.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "host/ContactPickerScreen.h"
#include "host/FileContacts.h"
#include "host/HttpNetlane.h"
#include "kassio/entry/FiltoraOutletPickerVC.h"
#include "sim/BankImageLoader.h"
#include "host/RecordingStoreReview.h"
#include "host/RecordingUrlOpener.h"
#include "kassio/entry/AuthMPosData.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/json/Json.h"
#include "sandbox/SandboxAttach.h"
#include "sandbox/SandboxBank.h"
#include "kassio/platform/text/Base64.h"
#include "kassio/platform/text/UnicodeText.h"
#include "kassio/platform/ui/AlertController.h"
#include "kassio/platform/ui/ListView.h"
#include "kassio/platform/ui/WebView.h"
#include "kassio/platform/ui/Window.h"
#include "kassio/ui/AlertPresenter.h"
#include "sim/AnyJson.h"
#include "sim/FunctionCalls.h"
#include "sim/ManagerCalls.h"
#include "sim/ModuleConfiguration.h"
#include "sim/ModuleStateDump.h"
#include "sim/JsonExpectation.h"
#include "sim/ScreenCalls.h"
#include "sim/ScreenFactories.h"
#include "sim/ScreenQuery.h"

namespace kassio::sim {

using namespace platform;

namespace {

// A file name the operating system can take as it stands: a NUL would cut it short.
bool isFileName(const std::string& path) { return !path.empty() && path.find('\0') == std::string::npos; }

// Why a person could not tap the element, or empty when they could.
std::string refusalToTouch(const View& view) {
  // The reasons are checked in this order and the first that holds is reported, so a hidden
  // disabled button is reported as hidden.
  if (view.isHiddenInTree()) return "is hidden";
  if (!view.acceptsTouches()) return "does not accept touches";
  if (auto* control = dynamic_cast<const Control*>(&view); control && !control->enabled) return "is disabled";
  return {};
}

// The host's own services behind the platform's interfaces, installed by the test host.
host::FileContacts& hostContacts() {
  // The reference cast throws std::bad_cast when the installed service is not the host's; `run`
  // turns that into the command's error rather than ending the script.
  return dynamic_cast<host::FileContacts&>(*Platform::current().contacts);
}
host::RecordingUrlOpener& hostUrlOpener() {
  return dynamic_cast<host::RecordingUrlOpener&>(*Platform::current().urlOpener);
}

host::RecordingStoreReview& hostStoreReview() {
  return dynamic_cast<host::RecordingStoreReview&>(*Platform::current().storeReview);
}

std::optional<ContactsAuthorizationStatus> contactsStatusNamed(const std::string& name) {
  static const std::map<std::string, ContactsAuthorizationStatus> statuses{
      {"authorized", ContactsAuthorizationStatus::authorized},
      {"denied", ContactsAuthorizationStatus::denied},
      {"restricted", ContactsAuthorizationStatus::restricted},
      {"notDetermined", ContactsAuthorizationStatus::notDetermined}};
  auto found = statuses.find(name);
  if (found == statuses.end()) return std::nullopt;
  return found->second;
}

// Each grapheme cluster of a text, as a person types them one by one.
std::vector<std::string> characters(std::string_view text) {
  // Each pass takes the first grapheme cluster, so a letter followed by a combining accent is one
  // entry; an empty prefix ends the loop rather than spinning on text that makes no progress.
  std::vector<std::string> result;
  while (!text.empty()) {
    auto first = graphemePrefix(text, 1);
    if (first.empty()) break;
    result.push_back(first);
    text.remove_prefix(first.size());
  }
  return result;
}

}  // namespace

ScriptDriver::ScriptDriver(Options options) : options_(std::move(options)) {}

ScriptDriver::~ScriptDriver() {
  // The observer captures this driver, so it is removed here; it exists only once a start has
  // completed.
  if (environment_ && logToken_) environment_->notifications().removeObserver(*logToken_);
}

const std::map<std::string, ScriptDriver::Command>& ScriptDriver::commands() {
  static const std::map<std::string, Command> table{
      {"start", &ScriptDriver::start},
      {"expect", &ScriptDriver::expect},
      {"wait", &ScriptDriver::wait},
      {"tap", &ScriptDriver::tap},
      {"type", &ScriptDriver::type},
      {"clear", &ScriptDriver::clear},
      {"endEditing", &ScriptDriver::endEditing},
      {"action", &ScriptDriver::action},
      {"swipe", &ScriptDriver::swipe},
      {"navigate", &ScriptDriver::navigate},
      {"deleteBackward", &ScriptDriver::deleteBackward},
      {"alertAction", &ScriptDriver::alertAction},
      {"dump", &ScriptDriver::dump},
      {"nav", &ScriptDriver::nav},
      {"alert", &ScriptDriver::alert},
      {"showAlert", &ScriptDriver::showAlert},
      {"defaults", &ScriptDriver::defaults},
      {"setDefault", &ScriptDriver::setDefault},
      {"notifications", &ScriptDriver::notifications},
      {"post", &ScriptDriver::post},
      {"open", &ScriptDriver::open},
      {"call", &ScriptDriver::call},
      {"manager", &ScriptDriver::manager},
      {"fn", &ScriptDriver::fn},
      {"state", &ScriptDriver::state},
      {"auth", &ScriptDriver::auth},
      {"reply", &ScriptDriver::reply},
      {"shot", &ScriptDriver::shot},
      {"html", &ScriptDriver::html},
      {"requests", &ScriptDriver::requests},
      {"photos", &ScriptDriver::photos},
      {"outbox", &ScriptDriver::outbox},
      {"contacts", &ScriptDriver::contacts},
      {"pickContact", &ScriptDriver::pickContact},
      {"pickOutlet", &ScriptDriver::pickOutlet},
  };
  return table;
}

// Every failed line goes through here, so `failures_` counts malformed commands and command errors
// alike.
ScriptDriver::Json ScriptDriver::malformed(const std::string& error, int line) {
  ++failures_;
  return {{"ok", false}, {"error", error}, {"line", line}};
}

ScriptDriver::Json ScriptDriver::run(const Json& command, int line) {
  if (!command.is_object() || !command.contains("do") || !command["do"].is_string())
    return malformed("a command is an object with \"do\"", line);
  auto name = command["do"].get<std::string>();
  auto found = commands().find(name);
  if (found == commands().end()) return malformed("unknown command \"" + name + "\"", line);

  // Kept so that a close action run later by `showAlert` reports its failure against the line that
  // set it up.
  currentLine_ = line;
  ArgumentReader members(command, ArgumentReader::memberWording);
  const bool wasStarted = environment_ != nullptr;
  Outcome outcome;
  // No command ends the run: whatever escapes one is that line's error.
  try {
    // Any command other than `start` first starts the environment with default settings, and a
    // failure there becomes this command's error.
    if (name != "start") outcome.error = ensureStarted();
    if (outcome.error.empty()) outcome = (this->*found->second)(members);
    // A wrong argument replaces whatever the command returned: commands return an empty outcome
    // when the reader has an error, trusting this line to report it.
    if (!members.ok()) outcome = {name + ": " + members.error(), {}, {}};
    // Settling happens after failed commands too, so work they set going still runs before the
    // next line.
    if (environment_) settle();
  } catch (const std::exception& failure) {
    outcome = {name + " failed: " + failure.what(), {}, {}};
  } catch (...) {
    outcome = {name + " failed", {}, {}};
  }
  // A start cut short leaves nothing behind (the notification log is its last step).
  if (!wasStarted && environment_ && !logToken_) abandonStart();

  if (!outcome.error.empty()) {
    Json result = malformed(outcome.error, line);
    // Extra members such as `expect`'s "actual" are merged beside "ok", "error" and "line".
    for (const auto& [key, value] : outcome.detail.items()) result[key] = value;
    return result;
  }
  Json result = {{"ok", true}};
  // Only a command that returns data replaces `lastData_`, so an `expect` after a `tap` still
  // checks the data of the command before it.
  if (outcome.data) {
    result["result"] = *outcome.data;
    lastData_ = outcome.data;
  }
  return result;
}

std::string ScriptDriver::ensureStarted() {
  if (environment_) return {};
  // An empty object gives every switch its default, true, and no fixture file.
  ArgumentReader defaults(Json::object(), ArgumentReader::memberWording);
  return start(defaults).error;
}

void ScriptDriver::settle() {
  // Whatever the command set going that is due now runs before the next command, images it
  // started downloading and the bank's answers over HTTP included. Those come on worker threads
  // in real time while the virtual clock stands still, so wait for them, run what they posted,
  // and again while that sent something new (a redemption's answer sends its payment). Each wait
  // is bounded by the loader's and the gateway's own deadlines; one that runs out leaves the
  // rest to later commands rather than hang the script.
  auto& images = environment_->imageLoader();
  const auto& bank = options_.bank;
  // Each bank wait allows the gateway's own call deadline plus 5 seconds: a 30-second deadline
  // gives 35 seconds of real time; without a gateway it is zero.
  const auto callLimit = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(bank ? bank->settings().callDeadline + 5 : 0));
  constexpr std::chrono::steady_clock::duration noWait{};
  for (;;) {
    // Trace: the first pass waits for downloads and calls, runs what they posted, and then checks
    // without waiting; if that posting sent a new call, the check is not quiet and the loop goes
    // round again. A wait that timed out ends the loop at once.
    const bool downloaded = images.waitForDownloads(std::chrono::minutes(2));
    const bool answered = !bank || bank->waitForCalls(callLimit);
    environment_->runLoop().runDue();
    const bool quiet = images.waitForDownloads(noWait) && (!bank || bank->waitForCalls(noWait));
    if (quiet || !downloaded || !answered) return;
  }
}

ScriptDriver::Outcome ScriptDriver::start(ArgumentReader& command) {
  // Only one start is allowed, including the implicit one an earlier command may have made.
  if (environment_) return {"start comes once, before every other command", {}, {}};
  // Each switch defaults to true; all three are read before the reader's error is checked.
  const ModuleConfiguration::Switches switches{command.flag("theme", true), command.flag("netlane", true),
                                               command.flag("authbase", true)};
  if (!command.ok()) return {};
  std::string error;
  auto fixture = loadFixture(command, error);
  if (!fixture) return {error, {}, {}};
  auto settings = SimEnvironment::settingsFrom(command, error);
  if (!settings) return {error, {}, {}};
  // Failures before this point have installed nothing; every failure after it calls abandonStart
  // to undo the installation.
  environment_ = SimEnvironment::install(*settings, options_.defaultsFile, error);
  if (!environment_) return {error, {}, {}};
  fixture_ = std::move(*fixture);
  authbase_ = std::make_shared<DriverAuthbase>();
  netlane_ = environment_->backend();
  // Terminal authorisations are the host's own service, answered by the sandbox bank seeded from
  // the fixture, in-process. So are unscripted requests, unless a bank over HTTP takes them: the
  // scripted netlane stays the module's, so scripted replies come first and every request is
  // logged.
  std::shared_ptr<sandbox::SandboxBank> bank = sandbox::SandboxBank::open(fixture_.value("bank", Json()), ":memory:",
                                         sandbox::SandboxBank::runLoopClock(), &error);
  if (!bank) {
    abandonStart();
    return {"start: the sandbox bank cannot open: " + error, {}, {}};
  }
  // With an HTTP gateway, unscripted requests go to it; otherwise the in-process bank takes them
  // and also supplies the terminals' QR images. Either way terminal authorisations fall back to
  // the in-process bank.
  if (options_.bank) {
    netlane_->unscripted = [gateway = options_.bank](bool isShowLoader, const AuthCustome& request,
                                                     NetlaneManager::ReplyHandler reply) {
      gateway->send(isShowLoader, request, std::move(reply));
    };
  } else {
    sandbox::attach(*netlane_, bank);
    // The static QR codes the fixture's terminals name come from the same bank.
    auto& images = platform::Platform::current().imageLoader;
    images = std::make_shared<BankImageLoader>(images, bank);
  }
  // Must follow the line above, because it wraps whichever unscripted handler is installed at this
  // point.
  holdBackBankAnswers();
  authbase_->setFallback([bank](const std::string& tid) { return bank->authMPosData(tid); });
  if (auto failure = ModuleConfiguration::apply(switches, fixture_, {authbase_, netlane_}); !failure.empty()) {
    abandonStart();
    return {failure, {}, {}};
  }
  // Installed last, so its token marks a completed start; posts made by the host's own `post`
  // command are left out of the log.
  logToken_ = environment_->notifications().addObserver("", [this](const Notification& note) {
    if (hostPosting_) return;
    // The keyboard's comings and goings are the system's announcements, not the module's.
    if (note.name == Window::keyboardWillShowNotification || note.name == Window::keyboardWillHideNotification) return;
    Json userInfo = Json::object();
    for (const auto& [key, value] : note.userInfo) userInfo[key] = jsonFromAny(value);
    posted_.push_back({{"name", note.name}, {"object", jsonFromAny(note.object)}, {"userInfo", userInfo}});
  });
  return {};
}

// A `reply` with a delay lets the bank answer the next request of its case, and hands the
// answer over that many seconds of the clock later (a slow bank).
void ScriptDriver::holdBackBankAnswers() {
  // Example: after two `reply` commands with delays 2 and 5 for one case, the first such request
  // is answered 2 clock seconds after the bank replies, the second 5, and later ones at once.
  netlane_->unscripted = [this, bank = std::move(netlane_->unscripted)](bool isShowLoader, const AuthCustome& request,
                                                                       NetlaneManager::ReplyHandler reply) {
    auto& delays = bankDelays_[request.kind];
    if (delays.empty()) return bank(isShowLoader, request, std::move(reply));
    const double delay = delays.front();
    delays.pop_front();
    // The answer may come on a network thread: the loop takes it in, then holds it back.
    bank(isShowLoader, request, [loop = Platform::current().runLoop, delay, reply = std::move(reply)](
                                    NetlaneManager::Reply answer) {
      // The queued task holds the loop weakly: a task holding the loop that holds the task would
      // keep both, and the screens its answer reaches, alive should the run end before it runs.
      loop->async([weakLoop = std::weak_ptr(loop), delay, reply, answer = std::move(answer)] {
        // If the loop is gone by then, the answer is dropped.
        if (const auto loop = weakLoop.lock()) loop->asyncAfter(delay, [reply, answer] { reply(answer); });
      });
    });
  };
}

// The fixture is emptied too, so a later `open` does not see values from the failed start.
void ScriptDriver::abandonStart() {
  // The host's destructor puts back the platform and the module state it found.
  netlane_.reset();
  authbase_.reset();
  environment_.reset();
  fixture_ = Json::object();
}

std::optional<ScriptDriver::Json> ScriptDriver::loadFixture(ArgumentReader& command, std::string& error) {
  // These members configure the start and are never copied into the fixture. Example:
  // {"do":"start","fixture":"f.json","dbaName":"X"} keeps the file's other keys and replaces its
  // dbaName with "X".
  static const std::set<std::string> settingKeys{"do", "fixture", "theme", "netlane", "authbase",
                                                 "now", "tz", "language", "seed"};
  Json fixture = Json::object();
  if (auto path = command.optionalText("fixture")) {
    if (!isFileName(*path)) {
      error = "start: fixture must be a file name";
      return std::nullopt;
    }
    // The stream is checked after reading, so a missing or unreadable file fails the same way as
    // text that does not parse to an object.
    std::ifstream file(*path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto parsed = file ? parseJson(text) : std::nullopt;
    if (!parsed || !parsed->is_object()) {
      error = "start: fixture " + *path + " is not a readable JSON object";
      return std::nullopt;
    }
    fixture = std::move(*parsed);
  }
  if (!command.ok()) return std::nullopt;
  // Keys given inline override the file's.
  for (const auto& [key, value] : command.all().items())
    if (!settingKeys.count(key)) fixture[key] = value;
  return fixture;
}

ScriptDriver::Outcome ScriptDriver::expect(ArgumentReader& command) {
  std::string error;
  // The expectation is parsed before the data check, so a malformed expectation is reported even
  // when there is no data yet.
  auto expectation = JsonExpectation::fromCommand(command.all(), error);
  if (!expectation) return {error, {}, {}};
  if (!lastData_) return {"expect: no command has returned data yet", {}, {}};
  Json actual;
  // The actual value found is returned as detail, and `run` merges it into the error result.
  if (auto failure = expectation->check(*lastData_, actual)) return {*failure, {}, {{"actual", actual}}};
  return {};
}

ScriptDriver::Outcome ScriptDriver::wait(ArgumentReader& command) {
  // A missing or wrong `seconds` leaves its error in the reader; the clock then moves forward by
  // that many virtual seconds, running what falls due.
  auto seconds = command.number("seconds");
  if (!seconds) return {};
  if (*seconds < 0) return {"wait: seconds must be a number of seconds, not negative", {}, {}};
  environment_->runLoop().advance(*seconds);
  return {};
}

ScriptDriver::Outcome ScriptDriver::tap(ArgumentReader& command) {
  std::string error;
  auto element = ScreenQuery(environment_->window()).targetFor(command, error);
  if (!element) return {error, {}, {}};
  // The element is named by its `target`, or as "row" when the tap addressed a list row by `in`
  // and `row` alone.
  if (auto refusal = refusalToTouch(*element); !refusal.empty())
    return {command.text("target", "row") + " " + refusal, {}, {}};

  // With `row` but no `in`, the target is the list itself, so the row is selected through the
  // list; with `in`, targetFor has already resolved the cell, which is tapped instead.
  if (auto* list = dynamic_cast<ListView*>(element.get()); list && command.present("row") && !command.present("in")) {
    auto row = command.integer("row", 0);
    if (!command.ok()) return {};
    if (!list->selectRow(static_cast<std::size_t>(row)))
      return {"no row " + std::to_string(row) + " to select in " + list->name, {}, {}};
    return {};
  }
  element->tap();
  return {};
}

ScriptDriver::Outcome ScriptDriver::withTargetField(
    ArgumentReader& command, const std::function<Outcome(const std::shared_ptr<TextField>&)>& body) {
  std::string error;
  auto element = ScreenQuery(environment_->window()).targetFor(command, error);
  if (!element) return {error, {}, {}};
  auto field = std::dynamic_pointer_cast<TextField>(element);
  if (!field) return {command.text("target") + " is not a text field", {}, {}};
  return body(field);
}

ScriptDriver::Outcome ScriptDriver::type(ArgumentReader& command) {
  auto text = command.requiredText("text");
  if (!text) return {};
  return withTargetField(command, [&](const std::shared_ptr<TextField>& field) -> Outcome {
    if (auto refusal = refusalToTouch(*field); !refusal.empty()) return {field->name + " " + refusal, {}, {}};
    // The field must accept becoming first responder, as a real keyboard would need, before any
    // text is offered.
    if (!field->becomeFirstResponder()) return {field->name + " does not begin editing", {}, {}};
    // Each cluster is offered separately, so the field's checks see the text grow one character at
    // a time.
    for (const auto& character : characters(*text)) field->offerAppend(character);
    return {};
  });
}

ScriptDriver::Outcome ScriptDriver::clear(ArgumentReader& command) {
  return withTargetField(command, [&](const std::shared_ptr<TextField>& field) -> Outcome {
    if (auto refusal = refusalToTouch(*field); !refusal.empty()) return {field->name + " " + refusal, {}, {}};
    if (!field->becomeFirstResponder()) return {field->name + " does not begin editing", {}, {}};
    // The range is in UTF-16 units: for "₹12" it is {0, 3}, which covers the whole text.
    field->offerEdit({0, utf16Length(field->text)}, "");
    return {};
  });
}

// The keyboard's delete key: offers the deletion of the last character of the text.
ScriptDriver::Outcome ScriptDriver::deleteBackward(ArgumentReader& command) {
  return withTargetField(command, [&](const std::shared_ptr<TextField>& field) -> Outcome {
    if (auto refusal = refusalToTouch(*field); !refusal.empty()) return {field->name + " " + refusal, {}, {}};
    if (!field->becomeFirstResponder()) return {field->name + " does not begin editing", {}, {}};
    const std::size_t length = utf16Length(field->text);
    // Example: for "ab😀" the length is 4 and the last cluster takes 2 units, so the range {2, 2}
    // is offered; an empty text offers nothing.
    const std::size_t last = utf16Length(graphemeSuffix(field->text, 1));
    if (last > 0) field->offerEdit({length - last, last}, "");
    return {};
  });
}

ScriptDriver::Outcome ScriptDriver::endEditing(ArgumentReader& command) {
  return withTargetField(command, [&](const std::shared_ptr<TextField>& field) -> Outcome {
    // No touch check here: ending editing needs no tap.
    field->resignFirstResponder();
    return {};
  });
}

ScriptDriver::Outcome ScriptDriver::action(ArgumentReader& command) {
  auto name = command.requiredText("name");
  if (!name) return {};
  std::string error;
  ScreenQuery query(environment_->window());
  auto screen = query.screenFor(command, error);
  if (!screen) return {error, {}, {}};
  // The sender is named by "sender" ("target" is taken too), hidden or not.
  std::shared_ptr<View> sender;
  // "sender" wins when both are given; with neither, the action is performed with no sender.
  if (const char* member = command.present("sender") ? "sender" : command.present("target") ? "target" : nullptr) {
    sender = ScreenQuery::target(*screen, command, error, member);
    if (!sender) return {error, {}, {}};
  }
  if (!screen->performAction(*name, sender.get())) return {screen->className() + " has no action " + *name, {}, {}};
  return {};
}

ScriptDriver::Outcome ScriptDriver::swipe(ArgumentReader& command) {
  std::string error;
  // An argument error leaves `error` empty, so the reader's check comes first; a resolved element
  // that is not a list gives the message below.
  auto list = std::dynamic_pointer_cast<ListView>(ScreenQuery(environment_->window()).targetFor(command, error));
  if (!command.ok()) return {};
  if (!list) return {error.empty() ? "swipe: the target is not a list" : error, {}, {}};
  // Bounded to the 32-bit range so the cast to int keeps its value.
  auto page = command.integer("page", 0, INT32_MAX);
  if (!command.ok()) return {};
  if (auto refusal = refusalToTouch(*list); !refusal.empty()) return {list->name + " " + refusal, {}, {}};
  list->scrollToPage(static_cast<int>(page));
  return {};
}

// A page in a web view asks to go to `url`: by a script assigning a new location (`"type":"other"`,
// the default) or by a tapped link (`"link"`). The result tells whether the web view let it load.
ScriptDriver::Outcome ScriptDriver::navigate(ArgumentReader& command) {
  std::string error;
  auto web = std::dynamic_pointer_cast<WebView>(ScreenQuery(environment_->window()).targetFor(command, error));
  if (!command.ok()) return {};
  if (!web) return {error.empty() ? "navigate: the target is not a web view" : error, {}, {}};
  auto url = command.requiredText("url");
  const std::string type = command.text("type", "other");
  if (!url) return {};
  if (type != "other" && type != "link") return {"navigate: type is \"other\" or \"link\"", {}, {}};
  // The result is the web view's own decision about the requested load.
  const bool allowed = web->navigate(*url, type == "link" ? NavigationType::linkActivated : NavigationType::other);
  return {{}, Json{{"allowed", allowed}}, {}};
}

ScriptDriver::Outcome ScriptDriver::alertAction(ArgumentReader& command) {
  auto title = command.requiredText("title");
  if (!title) return {};
  // The topmost screen is taken as it is, without descending into stacks, because a platform alert
  // is presented over everything else.
  auto alert = std::dynamic_pointer_cast<AlertController>(environment_->window().topMostScreen());
  if (!alert) return {"no platform alert is shown", {}, {}};
  if (!alert->tapAction(*title)) return {"the alert has no action \"" + *title + "\"", {}, {}};
  return {};
}

ScriptDriver::Outcome ScriptDriver::dump(ArgumentReader& command) {
  std::string error;
  ScreenQuery query(environment_->window());
  auto screen = query.screenFor(command, error);
  if (!screen) return {error, {}, {}};
  return {{}, ScreenQuery::dump(*screen), {}};
}

ScriptDriver::Outcome ScriptDriver::nav(ArgumentReader&) {
  ScreenQuery query(environment_->window());
  return {{}, query.navigation(environment_->hostStack()), {}};
}

ScriptDriver::Outcome ScriptDriver::alert(ArgumentReader&) {
  ScreenQuery query(environment_->window());
  return {{}, query.alert(), {}};
}

ScriptDriver::Outcome ScriptDriver::showAlert(ArgumentReader& command) {
  const bool warning = command.flag("warning", false);
  auto title = command.optionalText("title");
  auto description = command.optionalText("description");
  // The host's close action: another driver command, run once the dialog has been closed (a
  // failure counts against the script like any other).
  std::function<void()> closeAction;
  if (command.present("closeAction")) {
    const Json& then = command.raw("closeAction");
    if (!then.is_object()) command.mismatch("closeAction", "a command");
    // The nested command runs through `run`, so its failure adds to `failures_`; the closure holds
    // this driver, which must outlive the dialog.
    closeAction = [this, then, line = currentLine_] { run(then, line); };
  }
  if (!command.ok()) return {};
  kassio::showAlert(title, description, warning, nullptr, std::move(closeAction));
  return {};
}

ScriptDriver::Outcome ScriptDriver::defaults(ArgumentReader&) {
  Json all = Json::object();
  auto& store = environment_->defaults();
  for (const auto& key : store.keys()) {
    auto value = store.object(key);
    // Keys whose value cannot be read are left out of the result.
    if (!value) continue;
    all[key] = std::visit([](const auto& item) { return Json(item); }, *value);
  }
  return {{}, all, {}};
}

ScriptDriver::Outcome ScriptDriver::setDefault(ArgumentReader& command) {
  auto key = command.requiredText("key");
  if (!key) return {};
  if (key->empty()) return {"setDefault: key must not be empty", {}, {}};
  const Json& value = command.raw("value");
  auto& store = environment_->defaults();
  // Null removes the key; any other kind sets it with the store's matching type.
  if (value.is_null()) {
    store.remove(*key);
  } else if (value.is_boolean()) {
    store.set(*key, value.get<bool>());
  } else if (value.is_number_integer()) {
    // The store keeps 64-bit signed integers; a larger one is refused rather than wrapped.
    auto number = command.optionalInteger("value");
    if (!number) return {};
    store.set(*key, *number);
  } else if (value.is_string()) {
    store.set(*key, value.get<std::string>());
  } else if (value.is_object()) {
    UserDefaults::StringMap map;
    for (const auto& [name, item] : value.items()) {
      if (!item.is_string()) return {"setDefault: a map holds texts only", {}, {}};
      map[name] = item.get<std::string>();
    }
    store.set(*key, map);
  } else {
    return {"setDefault: value must be a Boolean, an integer, a text or a map of texts", {}, {}};
  }
  // Each change is synchronized at once, so later reads see it.
  store.synchronize();
  return {};
}

ScriptDriver::Outcome ScriptDriver::notifications(ArgumentReader& command) {
  const bool clear = command.flag("clear", false);
  if (!command.ok()) return {};
  // The log is copied before any clearing, so the caller still gets every entry recorded up to
  // now.
  Json log = posted_;
  if (clear) posted_ = Json::array();
  return {{}, log, {}};
}

ScriptDriver::Outcome ScriptDriver::post(ArgumentReader& command) {
  auto name = command.requiredText("name");
  if (!name) return {};
  if (name->empty()) return {"post: name must not be empty", {}, {}};
  const Json& userInfo = command.raw("userInfo");
  if (!userInfo.is_object() && !userInfo.is_null()) command.mismatch("userInfo", "an object");
  if (!command.ok()) return {};
  // The flag keeps the driver's own post out of the notifications log while it is being delivered.
  hostPosting_ = true;
  environment_->notifications().post(*name, anyFromJson(command.raw("object")), anyMapFromJson(userInfo));
  hostPosting_ = false;
  return {};
}

ScriptDriver::Outcome ScriptDriver::open(ArgumentReader& command) {
  auto factory = command.requiredText("factory");
  const Json& args = command.raw("args");
  // A missing `args` reads as null and is accepted: the fixture's values are then used as they
  // stand.
  if (!args.is_object() && !args.is_null()) command.mismatch("args", "an object");
  if (!factory || !command.ok()) return {};
  std::string error;
  auto screen = ScreenFactories::open(*factory, args, fixture_, error);
  if (!screen) return {error, {}, {}};
  // The module's screen becomes the root of the host's stack, in place of what was there.
  environment_->hostStack().setViewControllers({screen}, false);
  return {};
}

ScriptDriver::Outcome ScriptDriver::call(ArgumentReader& command) {
  auto method = command.requiredText("method");
  if (!method) return {};
  std::string error;
  auto screen = ScreenQuery(environment_->window()).screenFor(command, error);
  if (!screen) return {error, {}, {}};
  // The hook settles pending work so that an operation can read answers that are already in.
  auto result = ScreenCalls::call(*screen, *method, command, [this] { settle(); }, error);
  // An argument error leaves `error` empty and falls through to `run`'s reader check.
  if (!error.empty()) return {error, {}, {}};
  return {{}, result, {}};
}

ScriptDriver::Outcome ScriptDriver::manager(ArgumentReader& command) {
  auto method = command.requiredText("method");
  if (!method) return {};
  std::string error;
  // Without `args`, the method gets an empty object.
  auto result = ManagerCalls::call(*method, command.present("args") ? command.raw("args") : Json::object(), error);
  if (!result) return {error, {}, {}};
  return {{}, *result, {}};
}

ScriptDriver::Outcome ScriptDriver::fn(ArgumentReader& command) {
  auto name = command.requiredText("name");
  if (!name) return {};
  std::string error;
  auto result = FunctionCalls::call(*name, command.present("args") ? command.raw("args") : Json::object(), error);
  if (!result) return {error, {}, {}};
  return {{}, *result, {}};
}

ScriptDriver::Outcome ScriptDriver::state(ArgumentReader&) { return {{}, ModuleStateDump::current(), {}}; }

ScriptDriver::Outcome ScriptDriver::auth(ArgumentReader& command) {
  const Json& reply = command.raw("reply");
  if (!command.present("reply") || (!reply.is_null() && !reply.is_object()))
    return {"auth: reply must be the AuthMPosData fields or null", {}, {}};
  if (reply.is_null()) {
    // A null reply queues an answer that carries no data.
    authbase_->queueReply(std::nullopt);
    return {};
  }
  // Fields the reply leaves out read as false or empty.
  Json fields = encodeJsonValue(AuthMPosData{});
  for (const auto& [key, value] : reply.items()) fields[key] = value;
  auto data = decodeJson<AuthMPosData>(fields);
  if (!data) return {"auth: reply does not decode as AuthMPosData", {}, {}};
  authbase_->queueReply(std::move(*data));
  return {};
}

ScriptDriver::Outcome ScriptDriver::reply(ArgumentReader& command) {
  auto name = command.requiredText("case");
  if (!name) return {};
  auto kind = authCustomeCaseNamed(*name);
  if (!kind) return {"reply: case must be a request case name", {}, {}};
  const bool fail = command.flag("fail", false);
  auto body = command.optionalText("body");
  auto encoded = command.optionalText("bodyBase64");
  if (!command.ok()) return {};
  // Only one kind of reply is taken, in this order: fail, json, body, bodyBase64, then delay;
  // {"case":…,"json":{…},"delay":2} queues only the JSON.
  if (fail) {
    netlane_->replyFailure(*kind);
  } else if (command.present("json")) {
    netlane_->replyJson(*kind, command.raw("json"));
  } else if (body) {
    netlane_->replyBody(*kind, NetlaneManager::Body(body->begin(), body->end()));
  } else if (encoded) {
    auto bytes = base64Decode(*encoded);
    if (!bytes) return {"reply: bodyBase64 is not Base64", {}, {}};
    netlane_->replyBody(*kind, std::move(*bytes));
  } else if (command.present("delay")) {
    const auto delay = command.number("delay");
    if (!delay) return {};
    // The bounds are inclusive: 0 and 3600 are both accepted.
    if (!(*delay >= 0 && *delay <= 3600)) return {"reply: delay is a number of seconds from 0 to 3600", {}, {}};
    // Delays queue per case and are used up in order by the handler that holdBackBankAnswers
    // installs.
    bankDelays_[*kind].push_back(*delay);
  } else {
    return {"reply needs json, body, bodyBase64, fail or delay", {}, {}};
  }
  return {};
}

ScriptDriver::Outcome ScriptDriver::requests(ArgumentReader& command) {
  const bool clear = command.flag("clear", false);
  if (!command.ok()) return {};
  // The log is copied before any clearing, as with notifications.
  Json log = netlane_->requestsJson();
  if (clear) netlane_->clearRequests();
  return {{}, log, {}};
}

std::string ScriptDriver::screenHtml() {
  // Gives an empty text when nothing has started or no screen is shown.
  if (!environment_) return {};
  ArgumentReader none(Json::object(), ArgumentReader::memberWording);
  std::string error;
  auto screen = ScreenQuery(environment_->window()).screenFor(none, error);
  return screen ? environment_->renderer().html(*screen) : std::string();
}

ScriptDriver::Outcome ScriptDriver::shot(ArgumentReader& command) { return render(command, true); }
ScriptDriver::Outcome ScriptDriver::html(ArgumentReader& command) { return render(command, false); }

ScriptDriver::Outcome ScriptDriver::render(ArgumentReader& command, bool png) {
  auto path = command.requiredText("path");
  if (!path) return {};
  if (!isFileName(*path)) return {std::string(png ? "shot" : "html") + ": path must be a file name", {}, {}};
  std::string error;
  auto screen = ScreenQuery(environment_->window()).screenFor(command, error);
  if (!screen) return {error, {}, {}};
  // A scenario names its pictures under a folder of its own, made on first use.
  const auto folder = std::filesystem::path(*path).parent_path();
  // create_directories returns false when the folder already exists, so only a set error code
  // counts: "shots/a.png" makes "shots" once and reuses it afterwards.
  if (std::error_code failure; !folder.empty() && !std::filesystem::create_directories(folder, failure) && failure)
    return {"cannot make the folder " + folder.string() + ": " + failure.message(), {}, {}};
  auto& renderer = environment_->renderer();
  bool written = png ? renderer.writePng(*screen, *path, error) : renderer.writeHtml(*screen, *path, error);
  if (!written) return {error, {}, {}};
  return {};
}

ScriptDriver::Outcome ScriptDriver::photos(ArgumentReader& command) {
  auto result = command.requiredText("result");
  if (!result) return {};
  // The prefix needs text after it: "error:disk full" fails the next save with "disk full", while
  // "error:" alone is refused.
  constexpr std::string_view failure = "error:";
  auto& library = environment_->photoLibrary();
  if (*result == "success") {
    library.succeedNextSave();
  } else if (result->starts_with(failure) && result->size() > failure.size()) {
    library.failNextSave(result->substr(failure.size()));
  } else {
    return {"photos: result must be \"success\" or \"error:\" followed by the error text", {}, {}};
  }
  return {};
}

ScriptDriver::Outcome ScriptDriver::outbox(ArgumentReader&) {
  auto files = [](const std::vector<host::ImageFolder::File>& written) {
    Json list = Json::array();
    for (const auto& file : written) list.push_back({{"path", file.path.string()}, {"bytes", file.bytes}});
    return list;
  };
  // These lists report everything the module sent out since the start; nothing here clears them.
  Json sent = {{"photos", files(environment_->photoLibrary().savedImages())},
               {"shared", files(environment_->shareSheet().sharedImages())},
               {"urls", hostUrlOpener().openedUrls()},
               {"settingsOpened", hostUrlOpener().settingsOpened()},
               {"reviewsRequested", hostStoreReview().requests()}};
  return {{}, sent, {}};
}

ScriptDriver::Outcome ScriptDriver::contacts(ArgumentReader& command) {
  auto name = command.requiredText("status");
  // By default a later request for access is granted.
  const bool grant = command.flag("grant", true);
  if (!name || !command.ok()) return {};
  auto status = contactsStatusNamed(*name);
  if (!status) return {"contacts: status must be authorized, denied, restricted or notDetermined", {}, {}};
  auto& contacts = hostContacts();
  contacts.setAuthorizationStatus(*status);
  contacts.setGrantOnRequest(grant);
  return {};
}

ScriptDriver::Outcome ScriptDriver::pickContact(ArgumentReader& command) {
  const bool cancel = command.flag("cancel", false);
  // The name defaults to "Customer"; phone numbers are read only when the pick is not cancelled.
  Contact contact{command.text("name", "Customer"), {}, {}};
  if (!cancel) {
    const Json& phones = command.raw("phones");
    if (!phones.is_array()) return {"pickContact: phones must be a list of texts, or cancel true", {}, {}};
    for (const auto& phone : phones) {
      if (!phone.is_string()) return {"pickContact: phones must be a list of texts", {}, {}};
      contact.phoneNumbers.push_back(phone.get<std::string>());
    }
  }
  if (!command.ok()) return {};
  auto picker = std::dynamic_pointer_cast<host::ContactPickerScreen>(environment_->window().topMostScreen());
  if (!picker) return {"pickContact: no contact picker is open", {}, {}};
  if (cancel) {
    picker->cancel();
  } else {
    picker->pick(std::move(contact));
  }
  return {};
}

ScriptDriver::Outcome ScriptDriver::pickOutlet(ArgumentReader& command) {
  const auto text = command.requiredText("uuid");
  if (!text) return {};
  const auto uuid = platform::Uuid::parse(*text);
  if (!uuid) return {"pickOutlet: uuid must be an outlet identifier", {}, {}};
  // topScreen descends navigation stacks, so a picker pushed onto a stack is found as well as a
  // presented one.
  auto picker = std::dynamic_pointer_cast<FiltoraOutletPickerVC>(ScreenQuery(environment_->window()).topScreen());
  if (!picker) return {"pickOutlet: no outlet picker is open", {}, {}};
  if (!picker->choose(*uuid)) return {"pickOutlet: the outlet tree has no outlet " + *text, {}, {}};
  return {};
}

}  // namespace kassio::sim
