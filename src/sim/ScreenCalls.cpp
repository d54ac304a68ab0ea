#include "sim/ScreenCalls.h"

#include <memory>
#include <vector>

#include "kassio/offers/PaymentOfferBannersViewController.h"

namespace kassio::sim {

namespace {

using Json = ScreenCalls::Json;
using RunDue = ScreenCalls::RunDue;

// One operation of one screen class.
struct Row {
  std::string method;
  std::function<bool(platform::Screen&)> accepts;
  std::function<std::optional<Json>(platform::Screen&, ArgumentReader&, const RunDue&)> run;
};

template <class S>
Row row(std::string method, std::function<std::optional<Json>(S&, ArgumentReader&, const RunDue&)> run) {
  return {std::move(method), [](platform::Screen& screen) { return dynamic_cast<S*>(&screen) != nullptr; },
          [run = std::move(run)](platform::Screen& screen, ArgumentReader& args, const RunDue& runDue) {
            return run(dynamic_cast<S&>(screen), args, runDue);
          }};
}

std::vector<std::string> texts(ArgumentReader& args, const char* label) {
  return args.record<std::vector<std::string>>(label, "a list of texts", false).value_or(std::vector<std::string>{});
}

// An answer that may come later: {"completed":true,"result":…} once it has come by the end of the
// command, else {"completed":false}.
struct LaterAnswer {
  std::optional<Json> result;
  Json json() const {
    if (!result) return {{"completed", false}};
    return {{"completed", true}, {"result", *result}};
  }
};

const std::vector<Row>& rows() {
  using Strip = PaymentOfferBannersViewController;
  static const std::vector<Row> table{
      row<Strip>("reloadData",
                 [](Strip& strip, ArgumentReader& args, const RunDue&) -> std::optional<Json> {
                   auto mobile = args.text("mobile");
                   auto txtAmount = args.text("txtAmount");
                   auto tidList = texts(args, "tidList");
                   if (args.ok()) strip.reloadData(mobile, txtAmount, tidList);
                   return std::nullopt;
                 }),
      row<Strip>("redeemOfferApiCall",
                 [](Strip& strip, ArgumentReader& args, const RunDue& runDue) -> std::optional<Json> {
                   auto custId = args.text("custId");
                   auto paymentMode = args.text("paymentMode");
                   auto tid = args.text("tid");
                   if (!args.ok()) return std::nullopt;
                   auto answer = std::make_shared<LaterAnswer>();
                   strip.redeemOfferApiCall(
                       custId, paymentMode, tid,
                       [answer](const std::map<std::string, std::string>& result) { answer->result = Json(result); });
                   runDue();
                   return answer->json();
                 }),
  };
  return table;
}

}  // namespace

std::optional<Json> ScreenCalls::call(platform::Screen& screen, const std::string& method, ArgumentReader& command,
                                      const RunDue& runDue, std::string& error) {
  for (const auto& candidate : rows()) {
    if (candidate.method == method && candidate.accepts(screen)) return candidate.run(screen, command, runDue);
  }
  error = screen.className() + " has no operation " + method;
  return std::nullopt;
}

}  // namespace kassio::sim
