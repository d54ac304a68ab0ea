// The module's heavy operations on generated merchants of 1,000 to 100,000 terminals (four to an
// outlet): decoding the terminal list (beside simdjson's DOM parse of the same text, the
// yardstick), the outlet tree's keys and selection, the role count, the mode sheet's
// eligibility, the dashboard's apply and collect, and the banner validation. Each figure names
// its size; cost at 100,000 over cost at 10,000 shows how an operation grows.
//
//   build/bench/merchant_scale_bench --benchmark_out=bench/results.json --benchmark_out_format=json
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <map>
#include <memory>

#include "MerchantGenerator.h"
#include "kassio/banners/BannerValidation.h"
#include "kassio/dashboard/OutletFilterSelection.h"
#include "kassio/entry/KassioManager.h"
#include "kassio/entry/KassioState.h"
#include "kassio/platform/foundation/MemoryUserDefaults.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/json/Json.h"

namespace {

using kassio::KassioManager;
using kassio::KassioState;
using kassio::bench::GeneratedMerchant;

const GeneratedMerchant& merchant(std::size_t terminals) {
  static std::map<std::size_t, GeneratedMerchant> made;
  auto found = made.find(terminals);
  if (found == made.end()) found = made.emplace(terminals, kassio::bench::generateMerchant(terminals)).first;
  return found->second;
}

// The module as a host leaves it after configuring the merchant: the terminal list decoded, the
// outlet tree stored, and every terminal of the chain picked.
std::size_t configured = 0;  // the size the module holds now

void configure(std::size_t terminals) {
  auto& platform = kassio::platform::Platform::current();
  if (!platform.userDefaults) platform.userDefaults = std::make_shared<kassio::platform::MemoryUserDefaults>();
  if (configured == terminals) return;
  const auto& chain = merchant(terminals);
  KassioManager::decodeTerminalList(chain.terminalList);
  KassioManager::setFilterData(kassio::platform::decodeJson<kassio::MainFilterData>(std::string_view(chain.outletTreeAllPicked)));
  KassioState::shared().selectedTerminals = kassio::OutletFilterSelection::collect(KassioState::shared().filterData()).terminals;
  configured = terminals;
}

void sizes(benchmark::internal::Benchmark* benchmark) {
  for (int terminals : {1'000, 10'000, 20'000, 100'000}) benchmark->Arg(terminals);
  benchmark->Unit(benchmark::kMillisecond);
}

// The typed decode of the list; the previous list is released outside the timing.
void BM_DecodeTerminalList(benchmark::State& state) {
  const auto& text = merchant(state.range(0)).terminalList;
  kassio::platform::JsonDecoder decoder;
  for (auto _ : state) {
    auto list = decoder.decode<kassio::GetUserTerminalListResponse>(text);
    if (!list) state.SkipWithError("the terminal list did not decode");
    benchmark::DoNotOptimize(list);
    state.PauseTiming();
    list.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeTerminalList)->Apply(sizes);

// The module handed the text it decoded last: it compares the text, and decodes nothing.
void BM_TerminalListHandedOverAgain(benchmark::State& state) {
  const auto& text = merchant(state.range(0)).terminalList;
  KassioManager::decodeTerminalList(text);
  for (auto _ : state) {
    KassioManager::decodeTerminalList(text);
    benchmark::DoNotOptimize(KassioState::shared().terminalListResponse());
  }
  if (!KassioState::shared().terminalListResponse()) state.SkipWithError("the terminal list did not decode");
  configured = 0;  // the list may now be of another size than the outlet tree
}
BENCHMARK(BM_TerminalListHandedOverAgain)->Apply(sizes);

void BM_SimdjsonDomParse(benchmark::State& state) {
  const auto& text = merchant(state.range(0)).terminalList;
  simdjson::dom::parser parser;
  const simdjson::padded_string padded(text);
  for (auto _ : state) {
    auto document = parser.parse(padded);
    benchmark::DoNotOptimize(document);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SimdjsonDomParse)->Apply(sizes);

void BM_SelectionKeys(benchmark::State& state) {
  configure(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(KassioManager::getSelctionHirekeys(2));
}
BENCHMARK(BM_SelectionKeys)->Apply(sizes);

// The key of one terminal (the last of the chain), as making it a default asks for it.
void BM_SelectionKeyOfOneTerminal(benchmark::State& state) {
  configure(state.range(0));
  const auto& last = merchant(state.range(0)).tids.back();
  for (auto _ : state) benchmark::DoNotOptimize(KassioManager::getSelctionHirekey(last, 2));
}
BENCHMARK(BM_SelectionKeyOfOneTerminal)->Apply(sizes);

void BM_DbaByTID(benchmark::State& state) {
  configure(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(KassioManager::dbaByTID());
}
BENCHMARK(BM_DbaByTID)->Apply(sizes);

void BM_RoleCount(benchmark::State& state) {
  configure(state.range(0));
  for (auto _ : state) KassioManager::checkHeighestRole();
}
BENCHMARK(BM_RoleCount)->Apply(sizes);

void BM_ModeSheetEligibility(benchmark::State& state) {
  configure(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(KassioManager::terminalsEnabled(kassio::PaymentModeType::bharatQr));
}
BENCHMARK(BM_ModeSheetEligibility)->Apply(sizes);

// An outlet in the middle of the generated chain.
kassio::platform::Uuid middleOutlet(std::int64_t size) {
  char text[16];
  std::snprintf(text, sizeof text, "%012llX", static_cast<unsigned long long>(size / 8));
  return *kassio::platform::Uuid::parse(std::string("6F1C2A4E-7B3D-4C5A-9E8F-") + text);
}

void BM_OutletSelection(benchmark::State& state) {
  configure(state.range(0));
  const auto middle = middleOutlet(state.range(0));
  for (auto _ : state) KassioManager::applyOutletSelection(middle);  // as the screens follow the picker
  // The selection is stored: the whole chain goes back before the next benchmark.
  configured = 0;
}
BENCHMARK(BM_OutletSelection)->Apply(sizes);

// The host-facing selection, which hands back a copy of the tree.
void BM_SelectOutletCopy(benchmark::State& state) {
  configure(state.range(0));
  const auto middle = middleOutlet(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(KassioManager::selectOutlet(middle));
  configured = 0;
}
BENCHMARK(BM_SelectOutletCopy)->Apply(sizes);

// As the dashboard does: the picked terminals are written over the module's list of them.
void BM_DashboardApplyAndCollect(benchmark::State& state) {
  configure(state.range(0));
  auto& module = KassioState::shared();
  for (auto _ : state) {
    benchmark::DoNotOptimize(kassio::OutletFilterSelection::selectedOutlet(module.filterData()));
    auto picked = kassio::OutletFilterSelection::collect(module.filterData(), std::move(module.selectedTerminals));
    module.selectedTerminals = std::move(picked.terminals);
    benchmark::DoNotOptimize(picked.tidNumbers);
  }
}
BENCHMARK(BM_DashboardApplyAndCollect)->Apply(sizes);

// Twenty banners checked against the segments of every picked terminal.
void BM_BannerValidation(benchmark::State& state) {
  configure(state.range(0));
  kassio::TidSegments segments;
  for (const auto& [tid, names] : merchant(state.range(0)).locationSegment.items())
    segments.emplace(tid, names.get<std::vector<std::string>>());
  std::vector<kassio::BannerDatum> banners(20);
  for (std::size_t i = 0; i < banners.size(); ++i) {
    banners[i].platforms = "all";
    banners[i].endDate = "2099-12-31 23:59:59";
    banners[i].segments = std::vector<std::string>{"zone-" + std::to_string(50 + i)};  // no terminal has it
    banners[i].roles = std::vector<std::string>{"all"};
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(kassio::checkBannerValidation(banners, segments, "owner", "not found",
                                                           kassio::platform::Date{1796965200}));
}
BENCHMARK(BM_BannerValidation)->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
