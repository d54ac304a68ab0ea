/*
 * Dispatches the simulator's named function calls through one table built on first use. The table
 * holds decode plus the functions each subsystem registers. decode looks a record name up in the
 * module's record table and decodes JSON text as that record.
 */
#include "sim/FunctionCalls.h"

#include "kassio/platform/json/Json.h"
#include "sim/FunctionTable.h"
#include "sim/RecordTable.h"
#include "sim/Registrations.h"

namespace kassio::sim {

namespace {

// {"record": a record name, "json": a JSON value or a text to parse as it stands}
FunctionCalls::Json decodeFunction(ArgumentReader& args) {
  const auto& record = args.raw("record");
  const auto& json = args.raw("json");
  if (!record.is_string() || record.get_ref<const std::string&>().empty()) {
    args.fail("decode takes record (a record name) and json");
    return nullptr;
  }
  std::string error;
  auto decoded = FunctionCalls::decode(record.get<std::string>(),
                                       json.is_string() ? json.get<std::string>() : platform::writeJson(json), error);
  if (!decoded) args.fail(error);
  return decoded.value_or(nullptr);
}

// Every function `call` knows, registered by subsystem.
const FunctionTable& functions() {
  // The function-local static builds the table once, on the first call, and C++ makes that
  // initialisation thread-safe.
  static const FunctionTable table = [] {
    FunctionTable rows("no exported function ");
    rows.add("decode", &decodeFunction, {"argument ", " must be ", false});  // whole-sentence errors
    registerValidatorFunctions(rows);
    registerTerminalFunctions(rows);
    registerBannerFunctions(rows);
    registerDateFunctions(rows);
    registerDashboardFunctions(rows);
    return rows;
  }();
  return table;
}

}  // namespace

std::optional<FunctionCalls::Json> FunctionCalls::decode(const std::string& record, const std::string& jsonText,
                                                         std::string& error) {
  const auto& records = RecordTable::module();
  if (!records.contains(record)) {
    error = "no record named " + record;
    return std::nullopt;
  }
  // A known record that fails to decode still yields null rather than nullopt, so decodeFunction
  // records an error only for an unknown record name.
  return records.decode(record, jsonText).value_or(nullptr);
}

std::optional<FunctionCalls::Json> FunctionCalls::call(const std::string& name, const Json& args, std::string& error) {
  return functions().call(name, args, error);
}

}  // namespace kassio::sim
