/*
 * Reads a terminal list, a sequence of TID-to-terminal maps, to answer which terminals pass the
 * status gate, take a payment mode or offer a static QR code, and which trading name each carries.
 * Status checks go through the two isActive helpers, and timesEnabled builds on
 * passesTerminalGate. Each list rule walks the maps in order, through forEachTerminal or its own
 * loop. An absent list yields zero, an empty result or nothing.
 */
#include "kassio/terminals/TerminalListRules.h"

#include <algorithm>

#include "kassio/entry/TextCase.h"
#include "kassio/platform/foundation/TextViewSet.h"

namespace kassio {

namespace {

// Compares while ignoring letter case, through equalsLowercased; an absent status is never active.
bool isActive(const std::optional<std::string>& status) { return status && equalsLowercased(*status, "active"); }

template <class Record>
bool isActive(const std::optional<Record>& record) {
  return record && isActive(record->status);
}

}  // namespace

// Only an explicit 0 refuses: a terminal with no payments or no qr record is still offered a
// static QR code.
bool refusesStaticQR(const TerminalInfo& terminal) {
  return terminal.payments && terminal.payments->qr && terminal.payments->qr->staticQRStatus == 0;
}

bool passesTerminalGate(const TerminalInfo& terminal) {
  // Pending is checked before the TID status is read, so a pending role passes even when tidStatus
  // is absent.
  if (terminal.roleStatus && equalsLowercased(*terminal.roleStatus, "pending")) return true;
  return isActive(terminal.tidStatus) && isActive(terminal.roleStatus);
}

// Sums the maps' sizes, so a TID present in two maps counts twice.
std::size_t entryCount(const std::optional<GetUserTerminalListResponse>& list) {
  std::size_t entries = 0;
  if (list) {
    for (const auto& terminals : list->terminals) entries += terminals.size();
  }
  return entries;
}

std::size_t timesEnabled(const TerminalInfo& terminal, PaymentModeType mode) {
  if (!terminal.payments || !passesTerminalGate(terminal)) return 0;
  const PaymentsModesData& payments = *terminal.payments;
  switch (mode) {
    case PaymentModeType::card:
      // One per active card: three cards1 entries, two of them active, give 2, and
      // terminalsEnabled then lists the TID twice.
      return payments.cards1 ? static_cast<std::size_t>(std::count_if(
                                   payments.cards1->begin(), payments.cards1->end(),
                                   [](const CardDataPayments& card) { return isActive(card.status); }))
                             : 0;
    case PaymentModeType::bharatQr: return isActive(payments.qr) ? 1 : 0;
    case PaymentModeType::cash: return isActive(payments.cash) ? 1 : 0;
    case PaymentModeType::smsPay: return isActive(payments.smsPay) ? 1 : 0;
    case PaymentModeType::payLater: return isActive(payments.payLater) ? 1 : 0;
    case PaymentModeType::upiCollect:
    case PaymentModeType::emi:
    case PaymentModeType::emiPlans:
    case PaymentModeType::tapToPhone: return 0;
  }
  return 0;
}

std::vector<std::string> terminalsEnabled(const std::optional<GetUserTerminalListResponse>& list,
                                          std::optional<PaymentModeType> mode) {
  std::vector<std::string> tids;
  if (!mode) return tids;
  forEachTerminal(list, [&](const std::string& tid, const TerminalInfo& terminal) {
    tids.insert(tids.end(), timesEnabled(terminal, *mode), tid);
  });
  return tids;
}

std::vector<std::string> terminalsWithStaticQR(const std::optional<GetUserTerminalListResponse>& list) {
  std::vector<std::string> tids;
  forEachTerminal(list, [&](const std::string& tid, const TerminalInfo& terminal) {
    if (!refusesStaticQR(terminal)) tids.push_back(tid);
  });
  return tids;
}

std::string firstWithStaticQR(const std::optional<GetUserTerminalListResponse>& list,
                              const std::vector<std::string>& tids) {
  if (!list || tids.empty()) return {};
  // The first terminals that qualify are usually among the TIDs (a merchant picks from the top):
  // the first few are looked for directly, and a set of the TIDs is built only past them.
  constexpr int kDirectLooks = 8;
  // Counts only terminals that do not refuse static QR; refused ones use up no direct look.
  int looks = 0;
  platform::TextViewSet among;
  for (const auto& terminals : list->terminals) {
    for (const auto& [tid, terminal] : terminals) {
      if (refusesStaticQR(terminal)) continue;
      if (looks < kDirectLooks) {
        ++looks;
        if (std::find(tids.begin(), tids.end(), tid) != tids.end()) return tid;
        continue;
      }
      // The set is filled once, at the ninth qualifying terminal. tids is non-empty here, so the
      // set never stays empty and is never refilled.
      if (among.empty()) {
        among.reserve(tids.size());  // no rehash: each would leave its buckets in the arena
        for (const auto& number : tids) among.insert(number);
      }
      if (among.contains(tid)) return tid;
    }
  }
  return {};
}

std::string dba(const std::optional<GetUserTerminalListResponse>& list, std::string_view forTID) {
  std::string name;
  forEachTerminal(list, [&](const std::string& tid, const TerminalInfo& terminal) {
    // There is no early exit: the walk goes on, so a later entry for the same TID overwrites the
    // name.
    if (tid == forTID) name = terminal.dba.value_or("");
  });
  return name;
}

std::unordered_map<std::string, std::string> dbaByTID(const std::optional<GetUserTerminalListResponse>& list) {
  std::unordered_map<std::string, std::string> names;
  names.reserve(entryCount(list));  // no rehash on the way: a chain names tens of thousands
  forEachTerminal(list, [&](const std::string& tid, const TerminalInfo& terminal) {
    // insert_or_assign replaces the name from an earlier entry; a missing dba is stored as an
    // empty string.
    names.insert_or_assign(tid, terminal.dba.value_or(""));
  });
  return names;
}

}  // namespace kassio
