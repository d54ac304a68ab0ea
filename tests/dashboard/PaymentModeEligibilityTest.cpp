/*
 * Tests PaymentModeEligibility, which decides which of six payment modes the payment screen
 * offers. ofTerminals opens modes from the terminal list for the selected MIDs, and selectedMids
 * picks those MIDs out of the outlet filter. limitToOffer narrows the modes to an applied offer,
 * and limitCashToAmount closes cash for amounts it refuses. The helpers build a one-terminal list
 * in which every mode has the same status, so each case changes one thing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kassio/dashboard/PaymentModeEligibility.h"

namespace kassio {
namespace {

using Flags = std::vector<bool>;  // cash, card, link, scan, pay later, tap on phone

// The flags follow the order given for Flags, so a failing comparison shows which mode differs.
Flags flags(const PaymentModeEligibility& e) {
  return {e.isCashEligible,     e.isCardEligible,     e.isLinkPayEligible,
          e.isScanPayEligible,  e.isPayLaterEligible, e.isTapOnPhoneEligible};
}

// Works for any payment data type that has a status member.
template <class Data>
Data withStatus(const std::string& status) {
  Data data;
  data.status = status;
  return data;
}

// A terminal of MID `mid` provisioned with every mode in `status`, card included.
TerminalInfo terminal(std::string mid, std::string status, std::string roleStatus = "Active",
                      std::string tidStatus = "Active") {
  // The card list's first entry is always "inactive". Because "ACTIVE" still opens the card mode,
  // a later active entry is enough.
  TerminalInfo t;
  t.mid = std::move(mid);
  t.roleStatus = std::move(roleStatus);
  t.tidStatus = std::move(tidStatus);
  PaymentsModesData payments;
  // Cash and pay later are set from the same CashData.
  payments.cash = payments.payLater = withStatus<CashData>(status);
  payments.smsPay = withStatus<SMSPayData>(status);
  payments.qr = withStatus<QrData>(status);
  payments.cards1 = {withStatus<CardDataPayments>("inactive"), withStatus<CardDataPayments>(status)};
  t.payments = payments;
  return t;
}

GetUserTerminalListResponse listOf(TerminalInfo info) {
  GetUserTerminalListResponse list;
  // A list holding one map, which holds one terminal under the key T1.
  list.terminals = {{{"T1", std::move(info)}}};
  return list;
}

TEST(PaymentModeEligibility, TerminalsOpenModesOnlyWhenTheyMayTransact) {
  const Flags all(6, true), none(6, false);
  struct Case {
    const char* what;
    TerminalInfo info;
    Flags expected;
  } cases[] = {
      {"active in capitals", terminal("M1", "ACTIVE"), all},
      {"inactive modes", terminal("M1", "inactive"), none},
      {"terminal deactivated", terminal("M1", "active", "Active", "Deactivate"), none},
      {"role deactivated", terminal("M1", "active", "Deactivate", "Active"), none},
      {"lower-case deactivate is not the word", terminal("M1", "active", "Active", "deactivate"), all},
      {"MID not selected", terminal("M9", "active"), none},
  };
  // Mode statuses match regardless of case, as "ACTIVE" opens everything. "Deactivate" is matched
  // exactly, so "deactivate" closes nothing. A terminal whose MID is not among the selected ones
  // opens no mode.
  for (const auto& c : cases)
    EXPECT_EQ(flags(PaymentModeEligibility::ofTerminals(listOf(c.info), {"M1"})), c.expected) << c.what;

  // Without a terminal list every mode stays closed.
  EXPECT_EQ(flags(PaymentModeEligibility::ofTerminals(std::nullopt, {"M1"})), none) << "no terminal list";
  TerminalInfo unprovisioned = terminal("M1", "active");
  // A terminal with no payment data opens no mode, even though it is active.
  unprovisioned.payments.reset();
  EXPECT_EQ(flags(PaymentModeEligibility::ofTerminals(listOf(unprovisioned), {"M1"})), none) << "no payments";
}

TEST(PaymentModeEligibility, SelectedMidsComeFromTheFirstSelectedCompanyOnly) {
  const auto mid = [](std::string name, bool selected) {
    MainMID m;
    m.midName = std::move(name);
    m.isSelected = selected;
    return m;
  };
  // A company holding one outlet with these MIDs; the outlet's, city's and brand's ticks are off.
  const auto company = [](std::string name, bool selected, std::vector<MainMID> mids) {
    MainOutlates outlet;
    outlet.mids = std::move(mids);
    MainCity city;
    city.outlates = {outlet};
    MainBrandList brand;
    brand.cities = {city};
    MainCID cid;
    cid.cidName = std::move(name);
    cid.isSelected = selected;
    cid.brandList = {brand};
    return cid;
  };
  const auto filter = [](std::vector<MainCID> cids) {
    MainFilterData data;
    data.cids = std::move(cids);
    return std::optional(data);
  };
  const MainCID notSelected = company("C", false, {mid("M4", true)});
  const MainCID first = company("A", true, {mid("M1", true), mid("M2", false)});
  const MainCID second = company("B", true, {mid("M3", true)});

  // The unselected company C is skipped. The first selected company A gives only its ticked M1,
  // and B's M3 is ignored even though B is selected. The unticked outlet, city and brand make no
  // difference.
  EXPECT_EQ(PaymentModeEligibility::selectedMids(filter({notSelected, first, second})), std::vector<std::string>{"M1"});
  // When no company is selected, no MIDs are returned.
  EXPECT_TRUE(PaymentModeEligibility::selectedMids(filter({notSelected})).empty());
  EXPECT_TRUE(PaymentModeEligibility::selectedMids(std::nullopt).empty());
}

TEST(PaymentModeEligibility, AnAppliedOfferLimitsTheModesItNames) {
  const auto offer = [](std::optional<std::vector<std::string>> modes) {
    EligibleOffer o;
    o.paymentModes = std::move(modes);
    return std::optional(o);
  };
  struct Case {
    const char* what;
    bool applied;
    std::optional<EligibleOffer> offer;
    Flags expected;
  } cases[] = {
      {"not applied", false, offer(std::vector<std::string>{"BharatQR"}), Flags(6, true)},
      {"Bharat QR only", true, offer(std::vector<std::string>{"BharatQR"}), {false, true, false, true, false, false}},
      {"the screen's own name for QR", true, offer(std::vector<std::string>{"Scan & Pay", "Cash"}),
       {true, true, false, true, false, true}},
      {"SMS pay", true, offer(std::vector<std::string>{"SMS Pay"}), {false, true, true, false, false, false}},
      {"no list", true, offer(std::nullopt), {true, true, true, true, false, true}},
      {"empty list", true, offer(std::vector<std::string>{}), {true, true, true, true, false, true}},
      {"applied without an offer", true, std::nullopt, {true, true, true, true, false, true}},
  };
  // In every applied case, card stays open and pay later closes. "BharatQR" and "Scan & Pay" both
  // open scan, only "Scan & Pay" with "Cash" keeps tap on phone, and "SMS Pay" opens link. No
  // list, an empty list or no offer at all close only pay later.
  for (const auto& c : cases) {
    // Each case starts from a fresh all-active terminal, so every flag is true before the offer is
    // applied.
    auto eligible = PaymentModeEligibility::ofTerminals(listOf(terminal("M1", "active")), {"M1"});
    eligible.limitToOffer(c.applied, c.offer);
    EXPECT_EQ(flags(eligible), c.expected) << c.what;
  }
}

TEST(PaymentModeEligibility, CashTakesWholeOrHalfRupees) {
  for (const auto& [amount, cash] : std::vector<std::pair<std::string, bool>>{
           {"150.25", false}, {"150.5", false}, {"150.50", true}, {"150.00", true}, {"150", true}, {"", true}}) {
    PaymentModeEligibility eligible;
    eligible.isCashEligible = true;
    eligible.limitCashToAmount(amount);
    EXPECT_EQ(eligible.isCashEligible, cash) << amount;
  }
}

}  // namespace
}  // namespace kassio
