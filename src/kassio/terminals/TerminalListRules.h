#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kassio/entry/PaymentModeType.h"
#include "kassio/terminals/GetUserTerminalListResponse.h"
#include "kassio/terminals/TerminalInfo.h"

// Rules that read a terminal list on behalf of the terminal screens (KassioManager applies them
// to the module's list); without a list every rule finds nothing. Each rule is one pass over the
// list's entries, in the order the maps and their entries are visited.
namespace kassio {

// The terminal may transact: (tidStatus and roleStatus are "active") or roleStatus is
// "pending", in any letter case; a missing status fails.
bool passesTerminalGate(const TerminalInfo& terminal);

// Visits every entry of the list as (TID, terminal), in the order the rules read them.
template <class Visit>
void forEachTerminal(const std::optional<GetUserTerminalListResponse>& list, Visit visit) {
  if (!list) return;
  for (const auto& terminals : list->terminals) {
    for (const auto& [tid, terminal] : terminals) visit(tid, terminal);
  }
}

// How many entries the list holds, for sizing what a walk over it fills.
std::size_t entryCount(const std::optional<GetUserTerminalListResponse>& list);

// How many times terminalsEnabled lists the terminal for `mode`: once per active card provider
// for cards, else once or not at all.
std::size_t timesEnabled(const TerminalInfo& terminal, PaymentModeType mode);

// The TIDs that may take `mode`: those that pass the gate and are provisioned active for it. A
// TID is listed once per active card provider. UPI collect, the EMI modes, tap on phone and no
// mode are never enabled.
std::vector<std::string> terminalsEnabled(const std::optional<GetUserTerminalListResponse>& list,
                                          std::optional<PaymentModeType> mode);

// Whether the terminal's qr.staticQRStatus is 0: no static QR code may be offered for it.
bool refusesStaticQR(const TerminalInfo& terminal);
// The TIDs whose static QR code may be offered: all but those that refuse it.
std::vector<std::string> terminalsWithStaticQR(const std::optional<GetUserTerminalListResponse>& list);
// The first of those, in list order, that is among `tids`; empty when none is. One walk that
// stops at the first, where a chain's list holds tens of thousands.
std::string firstWithStaticQR(const std::optional<GetUserTerminalListResponse>& list,
                              const std::vector<std::string>& tids);

// The trading name of terminal `forTID`: the last entry under that TID wins; empty when there is
// none or it has no dba.
std::string dba(const std::optional<GetUserTerminalListResponse>& list, std::string_view forTID);
// Every terminal's trading name at once (last entry per TID wins), for screens naming many.
std::unordered_map<std::string, std::string> dbaByTID(const std::optional<GetUserTerminalListResponse>& list);

}  // namespace kassio
