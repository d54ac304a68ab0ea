// Screens of the module made and shown on the test host for generated merchant chains of 1,000
// to 100,000 terminals: a factory call with the host's terminal list (which it decodes), and a
// screen's load alone (made, laid out as elements, shown, its first requests sent) on a list
// already decoded. The backend takes the requests and answers none.
//
//   build/bench/screen_load_bench --benchmark_out=bench/results/screen-load.json --benchmark_out_format=json
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "MerchantGenerator.h"
#include "host/VirtualHost.h"
#include "kassio/dashboard/MiniStatementAPI.h"
#include "kassio/dashboard/OutletFilterSelection.h"
#include "kassio/dashboard/PaymentDashboardVC.h"
#include "kassio/dashboard/PaymentVC.h"
#include "kassio/entry/KassioManager.h"
#include "kassio/entry/KassioState.h"
#include "kassio/payment/PaymentModesViewController.h"
#include "kassio/platform/json/Json.h"
#include "kassio/platform/ui/NavigationController.h"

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

// The test host with the chain's outlet tree stored and, unless `decoded` is false, its terminal
// list decoded, as a host leaves the module before it asks for a screen.
std::unique_ptr<kassio::host::VirtualHost> device(std::size_t terminals, bool decoded) {
  auto host = std::make_unique<kassio::host::VirtualHost>();
  const auto& merchant = chain(terminals).merchant;
  if (decoded) KassioManager::decodeTerminalList(merchant.terminalList);
  KassioManager::setFilterData(kassio::platform::decodeJson<kassio::MainFilterData>(std::string_view(merchant.outletTree)));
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

void BM_DashboardFactory(benchmark::State& state) {
  auto host = device(state.range(0), false);
  const auto& text = chain(state.range(0)).merchant.terminalList;
  for (auto _ : state) show(*host, KassioManager::getNewViewControllerFlow(chain(state.range(0)).allTids, text));
}
BENCHMARK(BM_DashboardFactory)->Apply(sizes);

void BM_DashboardLoad(benchmark::State& state) {
  auto host = device(state.range(0), true);
  for (auto _ : state)
    show(*host, kassio::PaymentDashboardVC::make({.miniApi = std::make_shared<kassio::MiniStatementAPI>()}));
}
BENCHMARK(BM_DashboardLoad)->Apply(sizes);

void BM_PaymentScreenLoad(benchmark::State& state) {
  auto host = device(state.range(0), true);
  for (auto _ : state) show(*host, kassio::PaymentVC::make({}));
}
BENCHMARK(BM_PaymentScreenLoad)->Apply(sizes);

void BM_ModeSelectionLoad(benchmark::State& state) {
  auto host = device(state.range(0), true);
  for (auto _ : state)
    show(*host, kassio::PaymentModesViewController::makeNimbleport(nullptr, chain(state.range(0)).allTids));
}
BENCHMARK(BM_ModeSelectionLoad)->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
