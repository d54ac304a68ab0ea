// The merchant's terminal list as the host hands it over, decoded with one kept decoder as the
// module does, and the rules the terminal screens read from it.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "kassio/entry/PaymentModeType.h"
#include "kassio/platform/json/Json.h"
#include "kassio/terminals/GetUserTerminalListResponse.h"
#include "kassio/terminals/TerminalListRules.h"

// Fuzz entry point over raw JSON text for a terminal list. Every rule check below runs only on a
// list that decodes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kassio;
  // Static, so a single decoder is made once and reused for every input the fuzzer runs.
  static platform::JsonDecoder decoder;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto list = decoder.decode<GetUserTerminalListResponse>(text);
  if (!list) return 0;
  fuzz::require(decoder.decode<GetUserTerminalListResponse>(platform::encodeJson(*list)) == list,
                "a terminal list encodes to the same list");

  // listed gathers every TID key across all the maps in terminals, and passing is the subset whose
  // terminal passesTerminalGate accepts. Being sets, both count a TID repeated across maps once.
  std::set<std::string> listed, passing;
  for (const auto& terminals : list->terminals)
    for (const auto& [tid, terminal] : terminals) {
      listed.insert(tid);
      if (passesTerminalGate(terminal)) passing.insert(tid);
    }

  // With no payment mode given, no terminal may be enabled.
  fuzz::require(terminalsEnabled(list, std::nullopt).empty(), "no terminal takes no mode");
  // Each raw value from 1 to 9 must map to a mode. The null PaymentModeType pointer only selects
  // which fromRaw overload is called.
  for (int raw = 1; raw <= 9; ++raw) {
    const auto mode = fromRaw(raw, static_cast<PaymentModeType*>(nullptr));
    fuzz::require(mode.has_value(), "modes 1 to 9 exist");
    const auto enabled = terminalsEnabled(list, mode);
    for (const auto& tid : enabled) fuzz::require(passing.contains(tid), "an enabled terminal passes the gate");
    // These four modes must give an empty set whatever the list holds.
    const bool neverEnabled = *mode == PaymentModeType::upiCollect || *mode == PaymentModeType::emi ||
                              *mode == PaymentModeType::emiPlans || *mode == PaymentModeType::tapToPhone;
    if (neverEnabled) fuzz::require(enabled.empty(), "UPI collect, EMI and tap on phone are never enabled");
  }
  for (const auto& tid : terminalsWithStaticQR(list)) fuzz::require(listed.contains(tid), "a static-QR TID is listed");

  const auto names = dbaByTID(list);
  // Since listed is a set of distinct TIDs, this needs dbaByTID to hold exactly one entry per
  // distinct TID.
  fuzz::require(names.size() == listed.size(), "one trading name per TID");
  // With the sizes equal, at succeeding for every listed TID means the keys of names are exactly
  // the listed TIDs.
  for (const auto& tid : listed) fuzz::require(names.at(tid) == dba(list, tid), "both trading-name rules agree");
  return 0;
}
