/*
 * Tests the rules that read a terminal list. These are the status gate, the TIDs enabled for a
 * payment mode, the TIDs that offer a static QR code and the first such TID among a given set,
 * TerminalsForMode (which must agree with both rules at once), and the DBA name per TID. The
 * helpers build a TerminalInfo with an empty payments record or with every mode active. listOf
 * wraps each entry in its own single-entry map, so list order is kept and a TID may appear more
 * than once.
 */
#include "kassio/terminals/TerminalListRules.h"
#include "kassio/terminals/TerminalsForMode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace kassio {
namespace {

// The payments record is present but holds no mode records, so no mode is enabled until a test
// adds one.
TerminalInfo terminal(std::optional<std::string> tidStatus, std::optional<std::string> roleStatus) {
  TerminalInfo info;
  info.tidStatus = std::move(tidStatus);
  info.roleStatus = std::move(roleStatus);
  info.payments = PaymentsModesData{};
  return info;
}

// Provisioned active for every mode.
TerminalInfo everyMode(std::optional<std::string> tidStatus = "Active", std::optional<std::string> roleStatus = "Active") {
  // The mixed letter cases of the statuses below all count as active.
  TerminalInfo info = terminal(std::move(tidStatus), std::move(roleStatus));
  auto& p = *info.payments;
  p.cards1 = std::vector<CardDataPayments>{{"Active", 1, {}, {}, "Ezetap"}};
  p.smsPay = SMSPayData{"active", {}, {}};
  p.cash = CashData{"ACTIVE"};
  p.upi = SMSPayData{"Active", {}, {}};
  p.qr = QrData{};
  p.qr->status = "Active";
  p.payLater = CashData{"Active"};
  return info;
}

// One map per entry is what lets the tests list the same TID twice.
std::optional<GetUserTerminalListResponse> listOf(std::vector<std::pair<std::string, TerminalInfo>> entries) {
  GetUserTerminalListResponse list{"success", "ok", "200", {}};
  for (auto& [tid, info] : entries) list.terminals.push_back({{tid, info}});
  return list;
}

using Tids = std::vector<std::string>;

// The cases show that a pending role passes whatever the TID status is, even a missing one.
// Otherwise both statuses must read "active" in any letter case, and a trailing space is not
// trimmed.
TEST(TerminalGate, StatusesInAnyLetterCase) {
  const struct {
    std::optional<std::string> tidStatus, roleStatus;
    bool passes;
  } cases[] = {
      {"Active", "ACTIVE", true},       {"active", "active", true},     {"inactive", "Pending", true},
      {std::nullopt, "PENDING", true},  {"Active", "Deactivate", false}, {"Deactivate", "Active", false},
      {std::nullopt, "Active", false},  {"Active", std::nullopt, false}, {std::nullopt, std::nullopt, false},
      {"Active ", "Active", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(passesTerminalGate(terminal(c.tidStatus, c.roleStatus)), c.passes)
        << c.tidStatus.value_or("-") << "/" << c.roleStatus.value_or("-");
  }
}

// T3 gets through the gate on its pending role, T2 is stopped by its inactive TID status, and T4
// has no payments at all.
TEST(TerminalsEnabled, ModeRulesBehindTheGate) {
  TerminalInfo noPayments = everyMode();
  // Removing the whole payments record is a different case from keeping it with empty mode
  // records.
  noPayments.payments.reset();
  const auto list = listOf({{"T1", everyMode()},
                            {"T2", everyMode("Inactive", "Active")},  // fails the gate
                            {"T3", everyMode("Inactive", "pending")},
                            {"T4", noPayments}});
  // Only card, Bharat QR, cash, SMS Pay and pay later list anything; UPI collect, the EMI modes,
  // tap to phone and an absent mode list nothing, even for T1.
  const struct {
    std::optional<PaymentModeType> mode;
    Tids tids;
  } cases[] = {
      {PaymentModeType::card, {"T1", "T3"}},   {PaymentModeType::bharatQr, {"T1", "T3"}},
      {PaymentModeType::cash, {"T1", "T3"}},   {PaymentModeType::smsPay, {"T1", "T3"}},
      {PaymentModeType::payLater, {"T1", "T3"}}, {PaymentModeType::upiCollect, {}},
      {PaymentModeType::emi, {}},              {PaymentModeType::emiPlans, {}},
      {PaymentModeType::tapToPhone, {}},       {std::nullopt, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(terminalsEnabled(list, c.mode), c.tids) << (c.mode ? caseName(*c.mode) : "no mode");
  }
}

// A mode is listed only when its record's status reads active; a record with no status counts as
// inactive.
TEST(TerminalsEnabled, ModeRecordsMustBeActive) {
  TerminalInfo partly = terminal("Active", "Active");
  auto& p = *partly.payments;
  p.cards1 = std::vector<CardDataPayments>{{"Active", 1, {}, {}, "A"}, {"Inactive", 2, {}, {}, "B"},
                                           {std::nullopt, 3, {}, {}, "C"}, {"active", 4, {}, {}, "D"}};
  p.qr = QrData{};  // no status
  p.cash = CashData{"Inactive"};
  p.upi = SMSPayData{"Active", {}, {}};  // nothing reads UPI
  const auto list = listOf({{"T1", partly}});
  // Providers A and D are active, so T1 appears twice; the inactive provider and the one with no
  // status add nothing.
  EXPECT_EQ(terminalsEnabled(list, PaymentModeType::card), (Tids{"T1", "T1"}));  // once per active provider
  EXPECT_EQ(terminalsEnabled(list, PaymentModeType::bharatQr), Tids{});
  EXPECT_EQ(terminalsEnabled(list, PaymentModeType::cash), Tids{});
  EXPECT_EQ(terminalsEnabled(list, PaymentModeType::smsPay), Tids{});
  EXPECT_EQ(terminalsEnabled(list, PaymentModeType::upiCollect), Tids{});
}

// These terminals would all fail the gate, yet the static-QR rule lists them, so that rule does
// not apply the gate.
TEST(TerminalsWithStaticQR, OnlyAStaticQrStatusOfZeroRefuses) {
  TerminalInfo one = terminal("Inactive", "Deactivate"), zero = one, unset = one, noQr = one, noPayments = one;
  one.payments->qr = QrData{};
  one.payments->qr->staticQRStatus = 1;
  zero.payments->qr = QrData{};
  zero.payments->qr->staticQRStatus = 0;
  unset.payments->qr = QrData{};
  noPayments.payments.reset();
  const auto list = listOf({{"T1", one}, {"T2", zero}, {"T3", unset}, {"T4", noQr}, {"T5", noPayments}});
  // Only T2, whose staticQRStatus is 0, is left out; an unset status, a missing QR record or
  // missing payments all count as offering static QR.
  EXPECT_EQ(terminalsWithStaticQR(list), (Tids{"T1", "T3", "T4", "T5"}));

  // The first of them in list order among the given TIDs, whatever their order.
  const std::vector<std::pair<Tids, std::string>> cases{
      {{"T5", "T3"}, "T3"}, {{"T2", "T4"}, "T4"}, {{"T2"}, ""}, {{}, ""}, {{"T9"}, ""}};
  // Asking for T5 and T3 yields T3, which comes first in the list. T2 refuses static QR, and T9 is
  // not in the list.
  for (const auto& [among, first] : cases) EXPECT_EQ(firstWithStaticQR(list, among), first) << among.size();
  EXPECT_EQ(firstWithStaticQR(std::nullopt, {"T1"}), "");

  // Past the first few qualifying terminals the search goes on through a set of the TIDs.
  std::vector<std::pair<std::string, TerminalInfo>> chain;
  // Odd indexes offer static QR (status 1), even ones refuse it (status 0).
  for (int i = 0; i < 20; ++i) chain.emplace_back("L" + std::to_string(i), i % 2 ? one : zero);
  const auto longList = listOf(chain);
  // L3 wins over L17 because it comes earlier in the list; L18 and L16 both refuse, which leaves
  // "".
  const std::vector<std::pair<Tids, std::string>> longCases{
      {{"L19", "L2"}, "L19"}, {{"L18", "L17", "L3"}, "L3"}, {{"L18", "L16"}, ""}};
  for (const auto& [among, first] : longCases) EXPECT_EQ(firstWithStaticQR(longList, among), first) << among[0];
}

// The sheet's one-walk lookup answers as the two rules it stands for, a TID listed twice with
// the mode on one entry and the static QR code on the other included.
TEST(TerminalsForMode, AnswersAsTheModeAndStaticQrRules) {
  // T4 passes no gate, and T5 is listed twice: once refusing static QR with every mode, once
  // offering it with cash only.
  TerminalInfo cashOnly = terminal("Active", "Active"), refusesQr = everyMode(), gated = everyMode("Inactive", "Active");
  cashOnly.payments->cash = CashData{"Active"};
  cashOnly.payments->qr = QrData{};
  cashOnly.payments->qr->staticQRStatus = 1;
  refusesQr.payments->qr->staticQRStatus = 0;
  const auto list = listOf({{"T1", everyMode()}, {"T2", refusesQr}, {"T3", cashOnly}, {"T4", gated},
                            {"T5", refusesQr}, {"T5", cashOnly}});
  const Tids asked{"T1", "T2", "T3", "T4", "T5", "T9"};
  const std::optional<PaymentModeType> modes[] = {PaymentModeType::card, PaymentModeType::bharatQr, PaymentModeType::cash,
                                                  PaymentModeType::upiCollect, std::nullopt};
  const auto has = [](const Tids& tids, const std::string& tid) { return std::ranges::find(tids, tid) != tids.end(); };
  // Every mode, both static-QR settings and every asked TID are compared against the two separate
  // rules, including T9, which is absent.
  for (const auto& mode : modes) {
    for (const bool staticQROnly : {false, true}) {
      const TerminalsForMode listed(list, mode, staticQROnly);
      for (const auto& tid : asked) {
        // Both rules are checked over the whole list, so T5 can take the mode from one entry and
        // the static QR code from the other.
        const bool expected =
            has(terminalsEnabled(list, mode), tid) && (!staticQROnly || has(terminalsWithStaticQR(list), tid));
        EXPECT_EQ(listed.contains(tid), expected)
            << tid << " " << (mode ? caseName(*mode) : "no mode") << (staticQROnly ? " static QR" : "");
      }
    }
  }
  // Without a list nothing is contained.
  EXPECT_FALSE(TerminalsForMode(std::nullopt, PaymentModeType::cash, false).contains("T1"));
}

// T2 has no name, and T1 is named again by a later entry.
TEST(Dba, TheLastEntryUnderTheTidWins) {
  TerminalInfo first, second, unnamed;
  first.dba = "Old Name";
  second.dba = "New Name";
  auto list = listOf({{"T1", first}, {"T2", unnamed}, {"T1", second}});
  // T3 is added to the same map as the first T1.
  list->terminals[0].emplace("T3", first);
  EXPECT_EQ(dba(list, "T1"), "New Name");
  EXPECT_EQ(dba(list, "T2"), "");
  EXPECT_EQ(dba(list, "T9"), "");
  const auto names = dbaByTID(list);
  // There is one name per distinct TID, including T2, whose name is empty.
  EXPECT_EQ(names.size(), 3u);
  for (const auto& [tid, name] : names) EXPECT_EQ(name, dba(list, tid)) << tid;
}

}  // namespace
}  // namespace kassio
