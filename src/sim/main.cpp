// kassio-sim: runs the module headless. `kassio-sim script FILE|-` drives it from a JSON-lines
// script and prints a JSON result line per command; `kassio-sim web` serves it to a browser on
// 127.0.0.1. `--bank URL` sends the requests that have no scripted reply to that bank over HTTP
// instead of the in-process sandbox bank.
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>

#include "host/HttpNetlane.h"
#include "kassio/platform/foundation/ResourceDirectory.h"
#include "sim/ScriptRunner.h"
#include "sim/WebServer.h"
#include "sim/WebSimulator.h"

namespace {

// Serves the simulator until SIGINT or SIGTERM. The address goes to standard output first.
int serveWeb(kassio::sim::WebSimulator::Options options, int port) {
  // The signals are taken by one thread alone, which stops the server and the module.
  sigset_t stopSignals;
  // The stop signals are blocked before any thread is started, so each thread made below inherits
  // the mask. SIGINT and SIGTERM then stay pending until the signals thread takes them with
  // sigwait, instead of their default action ending the process.
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  kassio::sim::WebSimulator simulator(std::move(options));
  kassio::sim::WebServer server(
      simulator, {.port = port, .page = kassio::platform::ResourceDirectory::find() / "web" / "simulator.html"});
  std::string problem;
  // Binding happens before anything is printed, so a failure to bind exits with status 1 and
  // writes nothing to standard output.
  if (!server.bind(problem)) {
    std::cerr << "kassio-sim: " << problem << "\n";
    return 1;
  }
  // The address is printed only after a successful bind. std::endl flushes it, so a process
  // reading the pipe sees it at once.
  std::cout << server.address() << std::endl;
  // listen runs on its own thread, because simulator.run below holds the main thread until the
  // simulator stops.
  std::thread serving([&] { server.listen(); });
  std::thread signals([&] {
    int received = 0;
    sigwait(&stopSignals, &received);
    server.stop();
    simulator.stop();
  });
  // run returns once the simulator stops. That happens through the signals thread, or through some
  // other stop of the simulator.
  simulator.run();
  // The server is stopped again here for the case where run ended without a signal; otherwise
  // serving.join would wait on a server that is still listening.
  server.stop();
  serving.join();
  // If the simulator ended on its own, the signals thread is still in sigwait. A SIGTERM sent to
  // that thread is pending there, because the signal is blocked, and sigwait takes it. The thread
  // then calls stop on both objects a second time before the join below can return.
  if (!simulator.stopped()) pthread_kill(signals.native_handle(), SIGTERM);
  signals.join();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app(
      "Runs the Kassio module headless, against the in-process sandbox bank or a bank over HTTP: from a script on a virtual clock, or in a browser on the wall clock.",
      "kassio-sim");
  // KASSIO_VERSION is joined to the literal at compile time, so it must be defined as a string
  // literal when building.
  app.set_version_flag("--version", "kassio-sim " KASSIO_VERSION);
  // Exactly one subcommand must be given; with none, parse throws and the program exits with
  // status 2.
  app.require_subcommand(1);

  std::string scriptPath;
  std::string defaultsFile;
  std::string bankUrl;
  std::string bankToken;
  app.footer("Example: kassio-sim script tests/scenarios/module-entry.jsonl --defaults defaults.db");
  CLI::App* script = app.add_subcommand("script", "Run a JSON-lines script, printing a JSON result line per command");
  script->footer("Exit status: 0 when every command and expectation held, 1 otherwise, 2 for a bad command line.");
  script->add_option("FILE", scriptPath, "The script, one command a line, or - for standard input")
      ->required()
      ->type_name("");
  script->add_option("--defaults", defaultsFile,
                     "SQLite file of the user defaults, kept between runs (default: a fresh store)")
      ->type_name("FILE");
  // The option's pointer is kept so that --token and --bank-deadline can require --bank, and so
  // that count() can tell later whether --bank was given.
  CLI::Option* bank =
      script
          ->add_option("--bank", bankUrl,
                       "Bank that answers requests with no scripted reply, over HTTP (default: the in-process sandbox bank)")
          ->type_name("URL");
  script->add_option("--token", bankToken, "Bearer token sent to the --bank bank (default: none)")
      ->type_name("TOKEN")
      ->needs(bank);
  // The default is taken from HttpNetlane::Settings, so when the option is left out, the settings
  // built below keep their own deadline.
  double bankDeadline = kassio::host::HttpNetlane::Settings{}.callDeadline;
  script
      ->add_option("--bank-deadline", bankDeadline,
                   "Seconds a call to the --bank bank may take in all, each wait included (default 60)")
      ->type_name("SECONDS")
      ->check(CLI::PositiveNumber)
      ->needs(bank);

  int webPort = 0;
  std::string webFixture = "fixtures/demo-merchant.json";
  std::string webBankUrl;
  std::string webBankToken;
  CLI::App* web = app.add_subcommand("web", "Serve the module as a phone-sized page on 127.0.0.1, printing its address");
  web->add_option("--port", webPort, "Port on 127.0.0.1, 0 for any free one (default 0)")->type_name("N")->check(
      CLI::Range(0, 65535));
  web->add_option("--fixture", webFixture,
                  "Merchant fixture the first run starts with; the page offers every fixture of its folder "
                  "(default fixtures/demo-merchant.json)")
      ->type_name("FILE")
      ->check(CLI::ExistingFile);
  CLI::Option* webBank =
      web->add_option("--bank", webBankUrl,
                      "Bank that answers the module's requests over HTTP (default: the in-process sandbox bank)")
          ->type_name("URL");
  web->add_option("--token", webBankToken, "Bearer token sent to the --bank bank (default: none)")
      ->type_name("TOKEN")
      ->needs(webBank);

  // Every command-line problem ends with status 2, the code the script footer promises for a bad
  // command line.
  const auto refuse = [](const std::string& problem) {
    std::cerr << "kassio-sim: " << problem << "\nRun kassio-sim --help for the commands and options.\n";
    return 2;
  };
  // Without this CLI11 would only say that a command is missing.
  if (argc > 1 && argv[1][0] != '-' && std::string(argv[1]) != script->get_name() &&
      std::string(argv[1]) != web->get_name())
    return refuse(std::string("unknown command ") + argv[1]);

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& helpOrVersion) {  // --help, --help-all, --version: printed, exit 0
    return app.exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    // In CLI11, CLI::Success derives from CLI::ParseError, so it has to be caught first. Otherwise
    // --help and --version would be reported as errors with status 2.
    return refuse(error.what());
  }

  if (web->parsed()) {
    // The folder comes from the absolute path because a bare name such as "demo.json" has an empty
    // relative parent, while its absolute parent is the current directory.
    kassio::sim::WebSimulator::Options options{
        .fixtureFolder = std::filesystem::absolute(webFixture).parent_path(),
        .fixture = std::filesystem::path(webFixture).filename().string(),
        .driver = {.defaultsFile = {}, .bank = nullptr}};
    if (webBank->count() > 0) {
      std::string problem;
      // make returns null and writes the reason into problem when the URL or settings are refused.
      options.driver.bank = kassio::host::HttpNetlane::make({.baseUrl = webBankUrl, .bearerToken = webBankToken}, &problem);
      if (!options.driver.bank) return refuse("--bank: " + problem);
    }
    return serveWeb(std::move(options), webPort);
  }

  // Because exactly one subcommand is required and web was not parsed, the script command is the
  // one that ran.
  kassio::sim::ScriptDriver::Options options{.defaultsFile = defaultsFile, .bank = nullptr};
  if (bank->count() > 0) {
    std::string problem;
    kassio::host::HttpNetlane::Settings settings{.baseUrl = bankUrl, .bearerToken = bankToken};
    settings.callDeadline = bankDeadline;
    // The connect and read timeouts are clipped to the overall deadline. For example,
    // --bank-deadline 5 with a longer default read timeout leaves a read timeout of 5.
    settings.connectTimeout = std::min(settings.connectTimeout, bankDeadline);
    settings.readTimeout = std::min(settings.readTimeout, bankDeadline);
    options.bank = kassio::host::HttpNetlane::make(std::move(settings), &problem);
    if (!options.bank) return refuse("--bank: " + problem);
  }
  kassio::sim::ScriptRunner runner(std::move(options));
  // "-" reads the script from standard input and skips the file checks below.
  if (scriptPath == "-") return runner.run(std::cin, std::cout);
  // The error_code overload does not throw. A missing or unreadable path makes is_directory false,
  // and the ifstream check below then reports it.
  std::error_code ignored;
  // A directory is refused before it is opened, because opening a directory as a stream need not
  // fail.
  if (std::filesystem::is_directory(scriptPath, ignored)) return refuse(scriptPath + " is a directory, not a script");
  std::ifstream file(scriptPath);
  if (!file) return refuse("cannot read " + scriptPath);
  // The runner's return value becomes the exit status: 0 when everything held, 1 otherwise.
  return runner.run(file, std::cout);
}
