/*
 * Runs a named host-facing operation of a shown screen for the driver's `call` command. A static
 * table of rows pairs each operation name with a test of the screen's dynamic class and a runner
 * that reads the operation's named arguments from the command and calls the screen. `call` scans
 * the rows in order and runs the first whose name and class both match, so one name such as
 * "reloadData" can serve two screen classes. Runners give no result unless the operation answers;
 * the offer redemption runs due work through the RunDue hook before it reads its answer.
 */
#include "sim/ScreenCalls.h"

#include <memory>
#include <vector>

#include "kassio/dashboard/PaymentDashboardVC.h"
#include "kassio/dashboard/PaymentVC.h"
#include "kassio/offers/PaymentOfferBannersViewController.h"
#include "kassio/terminals/TerminalInfo.h"
#include "kassio/payment/PaymentModesViewController.h"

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

// Wraps a runner typed for screen class S so that rows of different classes share one table:
// `accepts` tests the dynamic class with a pointer cast, and `run` casts to a reference, which
// would throw std::bad_cast for another class, so `call` runs a row only after its `accepts` has
// passed.
template <class S>
Row row(std::string method, std::function<std::optional<Json>(S&, ArgumentReader&, const RunDue&)> run) {
  return {std::move(method), [](platform::Screen& screen) { return dynamic_cast<S*>(&screen) != nullptr; },
          [run = std::move(run)](platform::Screen& screen, ArgumentReader& args, const RunDue& runDue) {
            return run(dynamic_cast<S&>(screen), args, runDue);
          }};
}

// When the reader gives no list, an empty one is used, so an operation can be called without it.
std::vector<std::string> texts(ArgumentReader& args, const char* label) {
  return args.record<std::vector<std::string>>(label, "a list of texts", false).value_or(std::vector<std::string>{});
}

// An answer that may come later: {"completed":true,"result":…} once it has come by the end of the
// command, else {"completed":false}.
struct LaterAnswer {
  std::optional<Json> result;
  // Example: a redemption whose completion ran before this read gives
  // {"completed":true,"result":{...}} holding the completion's map; one still waiting gives
  // {"completed":false}.
  Json json() const {
    if (!result) return {{"completed", false}};
    return {{"completed", true}, {"result", *result}};
  }
};

const std::vector<Row>& rows() {
  using Strip = PaymentOfferBannersViewController;
  using ModeSelection = PaymentModesViewController;
  static const std::vector<Row> table{
      // The loader flag and the dates are not used by the screen; they may be left out.
      row<ModeSelection>("reloadData",
                         [](ModeSelection& screen, ArgumentReader& args, const RunDue&) -> std::optional<Json> {
                           auto tids = texts(args, "forTIDs");
                           const bool showLoader = args.boolean("isShowLoader", true);
                           auto dates = args.record<DateRange>("dateRange", "a date range", false);
                           // Every argument is read before the check so the reader can record any
                           // wrong one; the screen is called only when none was wrong, with a
                           // default DateRange when none was given.
                           if (args.ok()) screen.reloadData(showLoader, tids, dates.value_or(DateRange{}), {});
                           return std::nullopt;
                         }),
      row<ModeSelection>("navigateToPaymentModeDetail",
                         [](ModeSelection& screen, ArgumentReader& args, const RunDue&) -> std::optional<Json> {
                           // Both are bounded to the 32-bit range, so the casts to int below keep
                           // their values; an integer outside it is recorded by the reader as a
                           // wrong argument.
                           const auto mode = args.integer("paymentMode", INT32_MIN, INT32_MAX);
                           const auto type = args.integer("type", INT32_MIN, INT32_MAX);
                           if (args.ok())
                             screen.navigateToPaymentModeDetail(static_cast<int>(mode), static_cast<int>(type));
                           return std::nullopt;
                         }),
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
                   // Held by shared pointer because the completion may run after this runner has
                   // returned; it then still writes into a live object, though the JSON already
                   // returned does not change.
                   auto answer = std::make_shared<LaterAnswer>();
                   strip.redeemOfferApiCall(
                       custId, paymentMode, tid,
                       [answer](const std::map<std::string, std::string>& result) { answer->result = Json(result); });
                   // Runs what is already due, such as a bank answer already received, so a
                   // redemption the backend answers at once is reported as completed within this
                   // same command.
                   runDue();
                   return answer->json();
                 }),
      // The host hands the outlet tree over as JSON text (`object`; anything else is ignored).
      row<PaymentDashboardVC>("locationFilterDidChangeSelectionAction",
                              [](PaymentDashboardVC& screen, ArgumentReader& args, const RunDue&) -> std::optional<Json> {
                                const Json& object = args.raw("object");
                                platform::Notification note{.name = "locationFilterDidChangeSelection", .object = {},
                                                            .userInfo = {}};
                                if (object.is_string()) note.object = object.get<std::string>();
                                screen.locationFilterDidChangeSelectionAction(note);
                                return std::nullopt;
                              }),
      // The host's pick of a business-hub terminal: `object`, a list of maps from TID to its
      // terminal information.
      row<PaymentVC>("didSelectNimbleportTID",
                     [](PaymentVC& screen, ArgumentReader& args, const RunDue&) -> std::optional<Json> {
                       auto picked = args.record<std::vector<std::map<std::string, TerminalInfo>>>(
                           "object", "a list of maps from TID to terminal information");
                       if (!args.ok()) return std::nullopt;
                       screen.didSelectNimbleportTID({.name = "didSelectNimbleportTID", .object = *picked, .userInfo = {}});
                       return std::nullopt;
                     }),
  };
  return table;
}

}  // namespace

// Argument errors stay in `command` for the driver to report, with `error` left empty; `error` is
// set only when no row has both this name and a class that accepts the screen, as "<class> has no
// operation <method>".
std::optional<Json> ScreenCalls::call(platform::Screen& screen, const std::string& method, ArgumentReader& command,
                                      const RunDue& runDue, std::string& error) {
  for (const auto& candidate : rows()) {
    if (candidate.method == method && candidate.accepts(screen)) return candidate.run(screen, command, runDue);
  }
  error = screen.className() + " has no operation " + method;
  return std::nullopt;
}

}  // namespace kassio::sim
