// The SMS payment link's road over loopback HTTP: the script driver's module sends its requests
// through the real gateway (HttpNetlane) to the sandbox bank serving on 127.0.0.1, as
// `kassio-sim script --bank URL` against `kassio-sandbox` does. Each sample ends when the receipt
// is the top screen; the JSON output carries the median and the 99th percentile of the samples
// (p50_ms, p99_ms) beside the mean.
//
//   build/bench/sms_road_bench --benchmark_out=bench/results/sms-road.json --benchmark_out_format=json
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/HttpNetlane.h"
#include "kassio/platform/json/Json.h"
#include "sandbox/SandboxBank.h"
#include "sandbox/SandboxServer.h"
#include "sim/ScriptDriver.h"

namespace {

using Json = nlohmann::ordered_json;
const std::string fixture = std::string(KASSIO_SOURCE_DIR) + "/fixtures/demo-merchant.json";

// The demo merchant's bank on a free loopback port, and a driver whose module talks to it.
class Road {
 public:
  Road() {
    const auto seed = kassio::platform::parseJson(readFile(fixture));
    std::string error;
    bank_ = kassio::sandbox::SandboxBank::open(seed->at("bank"), "", kassio::sandbox::SandboxBank::wallClock(), &error);
    if (!bank_) throw std::runtime_error("the sandbox bank did not open: " + error);
    server_ = std::make_unique<kassio::sandbox::SandboxServer>(
        bank_, kassio::sandbox::SandboxServer::Settings{.bearerToken = "bench", .accessLog = [](std::string_view) {}});
    const auto port = server_->bind(0);
    if (!port) throw std::runtime_error("no loopback port");
    server_->start();
    auto gateway = kassio::host::HttpNetlane::make(
        {.baseUrl = "http://127.0.0.1:" + std::to_string(*port), .bearerToken = "bench"}, &error);
    if (!gateway) throw std::runtime_error("no gateway: " + error);
    driver_ = std::make_unique<kassio::sim::ScriptDriver>(
        kassio::sim::ScriptDriver::Options{.defaultsFile = {}, .bank = std::move(gateway)});
    run({{"do", "start"}, {"fixture", fixture}, {"language", "en"}, {"seed", 1}});
    run({{"do", "open"},
         {"factory", "getViewControllerWithNimbleportFlow"},
         {"args",
          {{"selectedTerminals",
            {{{"tid", {{"tidNumber", "T1001"}, {"isSelected", true}}},
              {"address", "Shop 4, Lane 7, Koregaon Park, Pune"},
              {"mid", {{"midName", "M5001"}, {"isSelected", true}, {"tids", Json::array()}}}}}}}}});
    run({{"do", "call"}, {"method", "reloadData"}, {"forTIDs", {"T1001"}}});
  }
  ~Road() {
    driver_.reset();
    server_->stop();
  }

  // The form filled for a link of 1,500.00 to a known customer, up to the send button.
  void fillForm() {
    run({{"do", "tap"}, {"target", "smsPayButton"}});
    run({{"do", "post"}, {"name", "getCustomerRecognitionBoolResponse"}, {"object", true}});
    run({{"do", "type"}, {"target", "mobileNoTxt"}, {"text", "9876543210"}});
    run({{"do", "endEditing"}, {"target", "mobileNoTxt"}});
    run({{"do", "type"}, {"target", "amountTxt"}, {"text", "150000"}});
    run({{"do", "endEditing"}, {"target", "amountTxt"}});
    run({{"do", "type"}, {"target", "descriptionTxt"}, {"text", "Dinner"}});
    run({{"do", "endEditing"}, {"target", "descriptionTxt"}});
  }
  void send() { run({{"do", "tap"}, {"target", "actionButton"}}); }
  std::string topScreen() { return run({{"do", "nav"}})["result"]["top"].get<std::string>(); }
  void closeReceipt() { run({{"do", "tap"}, {"target", "closeButton"}}); }

 private:
  static std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  Json run(const Json& command) {
    Json result = driver_->run(command, ++line_);
    if (!result.value("ok", false)) throw std::runtime_error(command.dump() + " -> " + result.dump());
    return result;
  }

  std::shared_ptr<kassio::sandbox::SandboxBank> bank_;
  std::unique_ptr<kassio::sandbox::SandboxServer> server_;
  std::unique_ptr<kassio::sim::ScriptDriver> driver_;
  int line_ = 0;
};

double percentile(std::vector<double> samples, double fraction) {
  std::sort(samples.begin(), samples.end());
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
  return samples[at];
}

// The samples' median and 99th percentile as the benchmark's counters.
void reportPercentiles(benchmark::State& state, const std::vector<double>& milliseconds) {
  if (milliseconds.empty()) return;
  state.counters["p50_ms"] = percentile(milliseconds, 0.50);
  state.counters["p99_ms"] = percentile(milliseconds, 0.99);
  state.counters["samples"] = static_cast<double>(milliseconds.size());
}

// From the tap on the mode sheet's SMS button, through the form (the customer's loyalty and the
// offers asked of the bank as the number and amount are typed), to the receipt of the link sent;
// or from the tap on the form's send button alone.
void smsRoad(benchmark::State& state, bool fromModeSheet) {
  Road road;
  std::vector<double> milliseconds;
  for (auto _ : state) {
    auto started = std::chrono::steady_clock::now();
    road.fillForm();
    if (!fromModeSheet) started = std::chrono::steady_clock::now();
    road.send();
    const auto took = std::chrono::steady_clock::now() - started;
    if (road.topScreen() != "PaymentModesStatusVC") state.SkipWithError("the receipt did not show");
    road.closeReceipt();
    const double seconds = std::chrono::duration<double>(took).count();
    state.SetIterationTime(seconds);
    milliseconds.push_back(seconds * 1e3);
  }
  reportPercentiles(state, milliseconds);
}

void BM_SmsRoad_ModeSheetToReceipt(benchmark::State& state) { smsRoad(state, true); }
BENCHMARK(BM_SmsRoad_ModeSheetToReceipt)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

void BM_SmsRoad_SendToReceipt(benchmark::State& state) { smsRoad(state, false); }
BENCHMARK(BM_SmsRoad_SendToReceipt)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
