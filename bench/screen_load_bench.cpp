// Screens of the module made and shown on the test host for generated merchant chains of 1,000
// to 100,000 terminals: each factory a host calls with its terminal list (the first call, which
// decodes the list, and a later call with the same text), and a screen's load alone (made, laid
// out as elements, shown, its first requests sent) on a list already decoded. The backend takes
// the requests and answers none.
//
//   build/bench/screen_load_bench --benchmark_out=bench/results/screen-load.json --benchmark_out_format=json
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MerchantGenerator.h"
#include "host/VirtualHost.h"
#include "kassio/dashboard/MiniStatementAPI.h"
#include "kassio/dashboard/OutletFilterSelection.h"
#include "kassio/dashboard/PaymentDashboardVC.h"
#include "kassio/dashboard/PaymentModesVC.h"
#include "kassio/dashboard/PaymentVC.h"
#include "kassio/entry/FiltoraOutletPickerVC.h"
#include "kassio/entry/KassioManager.h"
#include "kassio/entry/KassioState.h"
#include "kassio/payment/PaymentModesDetailsVC.h"
#include "kassio/payment/PaymentModesViewController.h"
#include "kassio/platform/json/Json.h"
#include "kassio/platform/ui/NavigationController.h"
#include "kassio/terminals/QRCodeVC.h"
#include "kassio/terminals/ScanQRCodeVC.h"
#include "kassio/terminals/SelectTIDsVC.h"

namespace {

using kassio::KassioManager;
using kassio::KassioState;

struct Chain {
  kassio::bench::GeneratedMerchant merchant;
  std::vector<kassio::TerminalEntry> allTids;
};

const Chain& chain(std::size_t terminals) {
  static std::map<std::size_t, Chain> made;
  auto found = made.find(terminals);
  if (found == made.end()) {
    Chain made_chain{kassio::bench::generateMerchant(terminals), {}};
    made_chain.allTids =
        *kassio::platform::decodeJson<std::vector<kassio::TerminalEntry>>(made_chain.merchant.allTids.dump());
    found = made.emplace(terminals, std::move(made_chain)).first;
  }
  return found->second;
}

// The test host with the chain's outlet tree stored, every terminal picked (the heaviest road: a
// merchant who chose all outlets) and, unless `decoded` is false, its terminal list decoded, as a
// host leaves the module before it asks for a screen.
std::unique_ptr<kassio::host::VirtualHost> device(std::size_t terminals, bool decoded) {
  auto host = std::make_unique<kassio::host::VirtualHost>();
  const auto& merchant = chain(terminals).merchant;
  if (decoded) KassioManager::decodeTerminalList(merchant.terminalList);
  KassioManager::setFilterData(
      kassio::platform::decodeJson<kassio::MainFilterData>(std::string_view(merchant.outletTreeAllPicked)));
  KassioState::shared().selectedTerminals = kassio::OutletFilterSelection::collect(KassioState::shared().filterData()).terminals;
  KassioState::shared().allTids = chain(terminals).allTids;
  return host;
}

void show(kassio::host::VirtualHost& host, std::shared_ptr<kassio::platform::Screen> screen) {
  host.window()->setRootScreen(std::make_shared<kassio::platform::NavigationController>(std::move(screen)));
  host.loop()->runDue();
  host.backend()->clearRequests();
}

void sizes(benchmark::internal::Benchmark* benchmark) {
  for (int terminals : {1'000, 10'000, 20'000, 100'000}) benchmark->Arg(terminals);
  benchmark->Unit(benchmark::kMillisecond);
}

// The chain's first outlet (MerchantGenerator's numbering).
const auto anyOutlet = kassio::platform::Uuid::parse("6F1C2A4E-7B3D-4C5A-9E8F-000000000000");

// The factories a host calls with its terminal list, each handed the chain's allTids (moved in,
// as a host hands over an array it no longer needs) and the list's text.
using Factory = std::function<std::shared_ptr<kassio::platform::Screen>(std::vector<kassio::TerminalEntry>,
                                                                         const std::string&)>;
const std::vector<std::pair<std::string, Factory>> factories = {
    {"getViewControllerWithNimbleportFlow",
     [](std::vector<kassio::TerminalEntry> tids, const std::string& text) {
       auto loadable = KassioManager::getViewControllerWithNimbleportFlow(std::move(tids), text);
       return std::dynamic_pointer_cast<kassio::platform::Screen>(loadable);
     }},
    {"getNewViewControllerFlow",
     [](std::vector<kassio::TerminalEntry> tids, const std::string& text) -> std::shared_ptr<kassio::platform::Screen> { return KassioManager::getNewViewControllerFlow(std::move(tids), text); }},
    {"getNewViewControllerFlow1",
     [](std::vector<kassio::TerminalEntry> tids, const std::string& text) -> std::shared_ptr<kassio::platform::Screen> {
       return KassioManager::getNewViewControllerFlow1(std::move(tids), text, std::nullopt, *anyOutlet);
     }},
    {"getNewViewControllerFromPayLater",
     [](std::vector<kassio::TerminalEntry> tids, const std::string& text) -> std::shared_ptr<kassio::platform::Screen> {
       return KassioManager::getNewViewControllerFromPayLater(std::move(tids), text, "1500.00", "9876543210", false);
     }},
    {"getViewControllerWithPayLaterFlow",
     [](std::vector<kassio::TerminalEntry> tids, const std::string& text) -> std::shared_ptr<kassio::platform::Screen> {
       return KassioManager::getViewControllerWithPayLaterFlow(std::move(tids), text, {}, 1500, nullptr, nullptr);
     }},
};

// A factory call alone. With `decodes`, the module's list is dropped before each call, so the
// call decodes the text (the first call of a session); without, the text is the one the module
// decoded last (every later call).
void factoryCall(benchmark::State& state, const Factory& factory, bool decodes) {
  auto host = device(state.range(0), true);
  const auto& text = chain(state.range(0)).merchant.terminalList;
  for (auto _ : state) {
    state.PauseTiming();
    auto tids = chain(state.range(0)).allTids;
    if (decodes) KassioManager::setTerminalList(std::nullopt);
    state.ResumeTiming();
    auto screen = factory(std::move(tids), text);
    benchmark::DoNotOptimize(screen);
    state.PauseTiming();
    screen.reset();
    state.ResumeTiming();
  }
  if (!KassioState::shared().terminalListResponse()) state.SkipWithError("the terminal list did not decode");
}

// A screen made and shown on a list already decoded: its load, layout and first requests.
using Maker = std::function<std::shared_ptr<kassio::platform::Screen>(std::size_t terminals)>;
const std::vector<std::pair<std::string, Maker>> screens = {
    {"PaymentDashboardVC",
     [](std::size_t) -> std::shared_ptr<kassio::platform::Screen> { return kassio::PaymentDashboardVC::make({.miniApi = std::make_shared<kassio::MiniStatementAPI>()}); }},
    {"PaymentVC", [](std::size_t) -> std::shared_ptr<kassio::platform::Screen> { return kassio::PaymentVC::make({}); }},
    {"PaymentModesViewController",
     [](std::size_t terminals) -> std::shared_ptr<kassio::platform::Screen> { return kassio::PaymentModesViewController::makeNimbleport(nullptr, chain(terminals).allTids); }},
    {"PaymentModesVC", [](std::size_t) -> std::shared_ptr<kassio::platform::Screen> { return kassio::PaymentModesVC::make({.txnAmount = "1500.00"}); }},
    {"SelectTIDsVC.cash", [](std::size_t) -> std::shared_ptr<kassio::platform::Screen> { return kassio::SelectTIDsVC::make({.mode = kassio::PaymentModeType::cash}); }},
    {"SelectTIDsVC.staticQR", [](std::size_t) -> std::shared_ptr<kassio::platform::Screen> { return kassio::SelectTIDsVC::make({.mode = kassio::PaymentModeType::bharatQr, .isFromStaticQR = true}); }},
    {"ScanQRCodeVC", [](std::size_t) -> std::shared_ptr<kassio::platform::Screen> { return kassio::ScanQRCodeVC::instantiate("T100000"); }},
    {"QRCodeVC", [](std::size_t) -> std::shared_ptr<kassio::platform::Screen> { return kassio::QRCodeVC::make({.amount = "1500.00"}); }},
    {"FiltoraOutletPickerVC",
     [](std::size_t) -> std::shared_ptr<kassio::platform::Screen> {
       return kassio::FiltoraOutletPickerVC::make(*KassioState::shared().filterData(), *anyOutlet, nullptr);
     }},
    {"PaymentModesDetailsVC.cash",
     [](std::size_t) -> std::shared_ptr<kassio::platform::Screen> { return kassio::PaymentModesDetailsVC::make({.paymentModeType = kassio::PaymentModeType::cash}); }},
};

void screenLoad(benchmark::State& state, const Maker& make) {
  auto host = device(state.range(0), true);
  for (auto _ : state) {
    show(*host, make(state.range(0)));
    state.PauseTiming();  // the screen's teardown is not its load
    host->window()->setRootScreen(nullptr);
    host->loop()->runDue();
    state.ResumeTiming();
  }
}

// The dashboard loaded while the bank's mini statement answers with 1,000 rows: the answer is
// decoded and the list of the latest transactions made from it.
void BM_DashboardWithStatementOf1000Rows(benchmark::State& state) {
  auto host = device(state.range(0), true);
  nlohmann::json rows = nlohmann::json::array();
  for (int row = 0; row < 1000; ++row) {
    rows.push_back({{"txnid", "TXN" + std::to_string(900000 + row)},
                    {"requestTime", "2026-12-13 10:" + std::to_string(10 + row % 50) + ":00"},
                    {"amount", std::to_string(100 + row) + ".00"},
                    {"paymentType", row % 3 == 0 ? "Cash" : "BharatQR"},
                    {"status", "Success"},
                    {"customerMobile", "XXXXXX3210"},
                    {"description", "Order " + std::to_string(row)},
                    {"terminalId", "T100000"}});
  }
  const auto statement = kassio::platform::parseJson(nlohmann::json{{"status", "Success"}, {"transactionParams", rows}}.dump());
  for (auto _ : state) {
    host->backend()->replyJson(kassio::AuthCustomeCase::miniStateMent, *statement);
    show(*host, kassio::PaymentDashboardVC::make({.miniApi = std::make_shared<kassio::MiniStatementAPI>()}));
  }
}
BENCHMARK(BM_DashboardWithStatementOf1000Rows)->Apply(sizes);

// Named for the JSON output: Factory/<name>/<terminals>, FactoryFirstDecode/…, Load/<screen>/….
const bool registered = [] {
  for (const auto& [name, factory] : factories) {
    benchmark::RegisterBenchmark(("Factory/" + name).c_str(), factoryCall, factory, false)->Apply(sizes);
    benchmark::RegisterBenchmark(("FactoryFirstDecode/" + name).c_str(), factoryCall, factory, true)->Apply(sizes);
  }
  for (const auto& [name, make] : screens) benchmark::RegisterBenchmark(("Load/" + name).c_str(), screenLoad, make)->Apply(sizes);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
