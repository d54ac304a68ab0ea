/*
 * Tests the static KassioManager calls over the shared module state: the outlet tree with outlet
 * selection and path keys, the role check over selected terminals, configuration setters, the
 * stored outlet UUID, and decoding of the terminal list with the rules read from it.
 * ModuleStateTest supplies state() and a defaults() store whose keys and synchronization count the
 * tests inspect. Each setFilterData reruns checkHeighestRole, which writes the user and aus role
 * keys. Several tests remove those keys first, so their return shows that a tree was stored.
 */
#include "kassio/entry/KassioManager.h"

#include <gtest/gtest.h>

#include "entry/ModuleStateFixture.h"
#include "kassio/platform/json/Json.h"

namespace kassio {
namespace {

using platform::Uuid;

// Fixed UUIDs let outlets be found by identity; in the sample tree uuidA belongs to both FC Road
// and CP.
const Uuid uuidA = *Uuid::parse("0A0A0A0A-0000-4000-8000-00000000000A");
const Uuid uuidB = *Uuid::parse("0B0B0B0B-0000-4000-8000-00000000000B");
const Uuid uuidC = *Uuid::parse("0C0C0C0C-0000-4000-8000-00000000000C");
// Matches no outlet in the sample tree.
const Uuid unknown = *Uuid::parse("FFFFFFFF-0000-4000-8000-0000000000FF");

// Builds a selected MID with one selected terminal per number, in the given order.
MainMID mid(std::string name, std::vector<std::string> tids) {
  MainMID result{std::move(name), true, {}};
  for (auto& tid : tids) result.tids.push_back({std::move(tid), true});
  return result;
}

// The address is derived from the name and the flag is set. Fields are positional, so they must
// follow MainOutlates' member order.
MainOutlates outlet(std::string name, const Uuid& uuid, std::vector<MainMID> mids) {
  return {std::move(name), uuid, "address of " + name, true, std::move(mids)};
}

// Acme > Acme Foods > Pune > (FC Road A, Camp B), Mumbai > (Bandra C); Zen > Zen Wear > Delhi >
// (CP A). Every flag starts set, so a test sees what was cleared.
MainFilterData sampleTree() {
  // Fixed shape: two companies, three cities, four outlets, five MIDs and six distinct terminal
  // numbers.
  MainCity pune{"Pune", true,
                {outlet("FC Road", uuidA, {mid("M1", {"T1", "T2"})}), outlet("Camp", uuidB, {mid("M2", {"T3"})})}};
  MainCity mumbai{"Mumbai", true, {outlet("Bandra", uuidC, {mid("M3", {"T4"}), mid("M4", {"T5"})})}};
  MainCity delhi{"Delhi", true, {outlet("CP", uuidA, {mid("M5", {"T6"})})}};
  return MainFilterData{{MainCID{"Acme", true, {MainBrandList{"Acme Foods", true, {pune, mumbai}}}},
                         MainCID{"Zen", true, {MainBrandList{"Zen Wear", true, {delhi}}}}}};
}

// Every flag of the tree, depth first, with a path naming it.
std::vector<std::pair<std::string, bool>> flags(const MainFilterData& tree) {
  // Depth first: company, brand, city, outlet, MID, then terminal. This lets selectedNames list a
  // selected path top down and lets size comparisons check that the shape is kept.
  std::vector<std::pair<std::string, bool>> all;
  for (const auto& cid : tree.cids) {
    all.emplace_back(cid.cidName, cid.isSelected);
    for (const auto& brand : cid.brandList) {
      all.emplace_back(brand.brandName, brand.isSelected);
      for (const auto& city : brand.cities) {
        all.emplace_back(city.cityName, city.isSelected);
        for (const auto& o : city.outlates) {
          all.emplace_back(o.outlatesName, o.isSelected);
          for (const auto& m : o.mids) {
            all.emplace_back(m.midName, m.isSelected);
            for (const auto& t : m.tids) all.emplace_back(t.tidNumber, t.isSelected);
          }
        }
      }
    }
  }
  return all;
}

std::vector<std::string> selectedNames(const MainFilterData& tree) {
  // Names only, so equal names at different levels are not told apart.
  std::vector<std::string> names;
  for (const auto& [name, selected] : flags(tree)) {
    if (selected) names.push_back(name);
  }
  return names;
}

using ManagerTest = ModuleStateTest;

TEST_F(ManagerTest, SelectOutletWithAnUnknownUuidClearsEveryFlagAndKeepsTheName) {
  KassioManager::setFilterData(sampleTree());
  KassioManager::set("Merchant");
  // The key is removed so its return at the end shows that selectOutlet stored the tree it
  // returned.
  defaults().remove(KassioManager::userRoleKey);

  const auto result = KassioManager::selectOutlet(unknown);
  ASSERT_TRUE(result);
  // An unknown UUID still yields a tree of the same shape with every flag cleared, and the dba
  // name stays as set.
  EXPECT_TRUE(selectedNames(*result).empty());
  EXPECT_EQ(flags(*result).size(), flags(sampleTree()).size());
  EXPECT_EQ(state().filterData(), result);
  EXPECT_EQ(state().dbaName, "Merchant");
  EXPECT_TRUE(defaults().string(KassioManager::userRoleKey));  // storing the tree ran the role check
}

TEST_F(ManagerTest, SelectOutletBeforeAnyFilterDataDoesNothing) {
  KassioManager::set("Merchant");
  // With no tree, selectOutlet returns nothing, stores nothing and writes no defaults key, so no
  // role check ran.
  EXPECT_FALSE(KassioManager::selectOutlet(uuidA));
  EXPECT_FALSE(state().filterData());
  EXPECT_EQ(state().dbaName, "Merchant");
  EXPECT_TRUE(defaults().keys().empty());
}

TEST_F(ManagerTest, SelectOutletSelectsTheOutletItsPathAndEverythingBelowIt) {
  KassioManager::setFilterData(sampleTree());
  // Selecting Bandra sets its company, brand, city, itself, and each MID and terminal below it.
  // Pune, Camp and the whole Zen company stay cleared. The dba name becomes the company's name,
  // Acme.
  const auto result = KassioManager::selectOutlet(uuidC);
  ASSERT_TRUE(result);
  const std::vector<std::string> expected{"Acme", "Acme Foods", "Mumbai", "Bandra", "M3", "T4", "M4", "T5"};
  EXPECT_EQ(selectedNames(*result), expected);
  EXPECT_EQ(state().filterData(), result);
  EXPECT_EQ(state().dbaName, "Acme");
}

TEST_F(ManagerTest, OfTwoOutletsWithOneUuidOnlyTheFirstIsSelected) {
  KassioManager::setFilterData(sampleTree());  // FC Road (Acme) and CP (Zen) share uuidA
  // The search stops at the first outlet with the UUID in tree order, so CP under Zen stays
  // cleared. The outlet key then follows the FC Road path.
  const auto result = KassioManager::selectOutlet(uuidA);
  ASSERT_TRUE(result);
  const std::vector<std::string> expected{"Acme", "Acme Foods", "Pune", "FC Road", "M1", "T1", "T2"};
  EXPECT_EQ(selectedNames(*result), expected);
  EXPECT_EQ(KassioManager::getSelctionOutletHirekey(3), "Acme>Acme Foods>Pune>FC Road>3");
}

// The screens follow the outlet picker through applyOutletSelection: it must leave the module
// as storing selectOutlet's copy does.
TEST_F(ManagerTest, ApplyingAnOutletSelectionEqualsStoringSelectOutletsCopy) {
  // Everything either route can change: the stored tree, the dba name and the role key.
  struct Outcome {
    std::optional<MainFilterData> tree;
    std::string dbaName;
    std::optional<std::string> role;
    bool operator==(const Outcome&) const = default;
  };
  // Each run starts from the same state (tree or none, dba name Merchant, no role key) so the two
  // routes are compared fairly.
  auto run = [&](bool withTree, const Uuid& uuid, bool inPlace) {
    KassioManager::setFilterData(withTree ? std::optional(sampleTree()) : std::nullopt);
    KassioManager::set("Merchant");
    defaults().remove(KassioManager::userRoleKey);
    if (inPlace) KassioManager::applyOutletSelection(uuid);
    else KassioManager::setFilterData(KassioManager::selectOutlet(uuid));
    return Outcome{state().filterData(), state().dbaName, defaults().string(KassioManager::userRoleKey)};
  };
  // Covers an absent tree, a UUID shared by two outlets, one unique UUID and an unknown one.
  for (bool withTree : {true, false}) {
    for (const Uuid& uuid : {uuidA, uuidC, unknown})
      EXPECT_EQ(run(withTree, uuid, true), run(withTree, uuid, false)) << withTree << " " << uuid.uuidString();
  }
}

TEST_F(ManagerTest, SelectionKeyOfATerminal) {
  // The key format is company>brand>city>outlet>number, with the number appended as given. With no
  // tree it is empty.
  EXPECT_EQ(KassioManager::getSelctionHirekey("T1", 3), "");  // no tree
  EXPECT_TRUE(KassioManager::getSelctionHirekeys(3).empty());

  MainFilterData tree = sampleTree();
  // T3 also under a later MID of another outlet, and twice within one MID.
  tree.cids[1].brandList[0].cities[0].outlates[0].mids.push_back(mid("M6", {"T3", "T3"}));
  // T3 now sits under Camp and twice under M6 of CP.
  KassioManager::setFilterData(tree);

  EXPECT_EQ(KassioManager::getSelctionHirekey("T1", 3), "Acme>Acme Foods>Pune>FC Road>3");
  EXPECT_EQ(KassioManager::getSelctionHirekey("T5", 0), "Acme>Acme Foods>Mumbai>Bandra>0");
  EXPECT_EQ(KassioManager::getSelctionHirekey("T3", 5), "Zen>Zen Wear>Delhi>CP>5");  // the later one wins
  EXPECT_EQ(KassioManager::getSelctionHirekey("T9", 5), "");
  EXPECT_EQ(KassioManager::getSelctionHirekey("t1", 5), "");  // numbers are exact

  // The one-walk index gives every terminal the same key.
  const auto keys = KassioManager::getSelctionHirekeys(5);
  // Six entries, because T1 to T6 are the distinct numbers; the three T3 occurrences share one
  // entry.
  EXPECT_EQ(keys.size(), 6u);
  for (const auto& [tid, key] : keys) EXPECT_EQ(key, KassioManager::getSelctionHirekey(tid, 5)) << tid;
}

TEST_F(ManagerTest, SelectionKeyOfTheSelectedOutlet) {
  EXPECT_EQ(KassioManager::getSelctionOutletHirekey(1), "");  // no tree

  MainFilterData tree = sampleTree();
  auto& acme = tree.cids[0];
  acme.brandList[0].cities[0].isSelected = false;                  // Pune off: Mumbai is the first selected city
  acme.brandList[0].cities[1].outlates[0].outlatesName = "A>B";  // names go in as they are
  KassioManager::setFilterData(tree);
  // Only selected levels are followed, and at each level the first selected one is taken.
  EXPECT_EQ(KassioManager::getSelctionOutletHirekey(1), "Acme>Acme Foods>Mumbai>A>B>1");

  acme.brandList[0].isSelected = false;  // a selected company without a selected brand
  KassioManager::setFilterData(tree);
  // Zen is still fully selected, yet the key is empty. The first selected company decides, and its
  // lack of a selected brand ends the search rather than moving on to Zen.
  EXPECT_EQ(KassioManager::getSelctionOutletHirekey(1), "");

  acme.isSelected = false;
  tree.cids[1].brandList[0].cities[0].outlates[0].isSelected = false;  // Zen down to a city, no outlet
  KassioManager::setFilterData(tree);
  EXPECT_EQ(KassioManager::getSelctionOutletHirekey(1), "");
}

// One terminal-list entry: a number plus a role and role status, either of which may be absent.
struct Terminal {
  std::string tid;
  std::optional<std::string> role;
  std::optional<std::string> roleStatus;
};

// what names the case in failure output; selected fills the module's selection; userRole and
// ausRole are the values the two role keys must hold after the check.
struct RoleCase {
  const char* what;
  std::vector<std::string> selected;
  std::vector<Terminal> terminals;
  const char* userRole;
  const char* ausRole;
};

// Each terminal becomes its own single-entry map in the list, in the given order.
GetUserTerminalListResponse terminalList(const std::vector<Terminal>& terminals) {
  GetUserTerminalListResponse list{"success", "ok", "200", {}};
  for (const auto& t : terminals) {
    TerminalInfo info;
    info.role = t.role;
    info.roleStatus = t.roleStatus;
    list.terminals.push_back({{t.tid, info}});
  }
  return list;
}

TEST_F(ManagerTest, HighestRoleOfTheSelectedActiveTerminals) {
  // Only terminals that are selected and whose status is active in any letter case are counted.
  // Roles are counted without regard to case and stored lower-cased, and the role counted most
  // wins. Ties go to owner first, then manager1 over manager2 over cashier, and aus beats cashier.
  // A win by aus stores owner with the aus key set to aus; otherwise the aus key reads not found.
  // An absent role counts as the empty role and can win.
  const RoleCase cases[] = {
      {"letter case of role and status is ignored",
       {"T1", "T2", "T3"},
       {{"T1", "Owner", "ACTIVE"}, {"T2", "Owner", "ACTIVE"}, {"T3", "cashier", "Active"}},
       "owner",
       "not found"},
      {"aus counted most is reported as owner",
       {"T1", "T2", "T3"},
       {{"T1", "AUS", "Active"}, {"T2", "Aus", "active"}, {"T3", "manager1", "Active"}},
       "owner",
       "aus"},
      {"unselected, pending, deactivated and statusless terminals are not counted",
       {"T1", "T2", "T3", "T4"},
       {{"T1", "cashier", "Active"},
        {"T2", "owner", "Pending"},
        {"T3", "owner", "Deactivate"},
        {"T4", "owner", std::nullopt},
        {"T5", "owner", "Active"},
        {"T6", "owner", "Active"}},
       "cashier",
       "not found"},
      {"the most counted role wins over higher ones",
       {"T1", "T2", "T3", "T4"},
       {{"T1", "owner", "Active"}, {"T2", "manager2", "Active"}, {"T3", "manager1", "Active"},
        {"T4", "manager2", "Active"}},
       "manager2",
       "not found"},
      {"a tie goes to the higher role",
       {"T1", "T2", "T3"},
       {{"T1", "cashier", "Active"}, {"T2", "manager2", "Active"}, {"T3", "manager1", "Active"}},
       "manager1",
       "not found"},
      {"a tie between cashier and aus goes to aus",
       {"T1", "T2"},
       {{"T1", "cashier", "Active"}, {"T2", "aus", "Active"}},
       "owner",
       "aus"},
      {"with nothing counted all five tie and the first role word wins",
       {},
       {{"T1", "cashier", "Active"}},
       "owner",
       "not found"},
      {"other roles enter the count lower-cased; a tie among them goes to the first met",
       {"T1", "T2", "T3", "T4", "T5"},
       {{"T1", "Supervisor", "Active"}, {"T2", "auditor", "Active"}, {"T3", "AUDITOR", "Active"},
        {"T4", "supervisor", "Active"}, {"T5", "owner", "Active"}},
       "supervisor",
       "not found"},
      {"one accented role counts once whether its accent is composed or combining",
       {"T1", "T2", "T3"},
       {{"T1", "G\u00e9rant", "Active"}, {"T2", "ge\u0301rant", "Active"}, {"T3", "cashier", "Active"}},
       "g\u00e9rant",
       "not found"},
      {"an absent role counts as the empty role",
       {"T1", "T2", "T3"},
       {{"T1", std::nullopt, "Active"}, {"T2", std::nullopt, "Active"}, {"T3", "owner", "Active"}},
       "",
       "not found"},
  };
  for (const auto& c : cases) {
    // The selection is rebuilt on each pass because all cases share the module state.
    state().selectedTerminals.clear();
    for (const auto& tid : c.selected) state().selectedTerminals.push_back({{tid, true}, "", {"M1", true, {}}});
    KassioManager::setTerminalList(terminalList(c.terminals));
    // The check reads whichever list and selection are current when it is called.
    KassioManager::checkHeighestRole();
    EXPECT_EQ(defaults().string(KassioManager::userRoleKey), c.userRole) << c.what;
    EXPECT_EQ(defaults().string(KassioManager::ausRoleKey), c.ausRole) << c.what;
    EXPECT_EQ(KassioManager::storedUserRole(), c.userRole) << c.what;
  }
}

TEST_F(ManagerTest, HighestRoleCountsEveryEntryOfAMapAndNothingWithoutAList) {
  // Both T1 and T2 sit in one map, and both are counted. T9 is not selected, so its role-less
  // entry is ignored.
  state().selectedTerminals = {{{"T1", true}, "", {}}, {{"T2", true}, "", {}}};
  GetUserTerminalListResponse list = terminalList({{"T1", "cashier", "Active"}});
  TerminalInfo second;
  second.role = "cashier";
  second.roleStatus = "Active";
  list.terminals[0].emplace("T2", second);
  list.terminals.push_back({{"T9", TerminalInfo{}}});
  KassioManager::setTerminalList(list);
  KassioManager::checkHeighestRole();
  EXPECT_EQ(KassioManager::storedUserRole(), "cashier");

  // With no list at all, nothing is counted, so the check stores owner and not found.
  KassioManager::setTerminalList(std::nullopt);
  KassioManager::checkHeighestRole();
  EXPECT_EQ(KassioManager::storedUserRole(), "owner");
  EXPECT_EQ(defaults().string(KassioManager::ausRoleKey), "not found");
}

TEST_F(ManagerTest, EveryAssignmentOfTheOutletTreeRerunsTheRoleCheck) {
  const MainFilterData tree = sampleTree();
  // No terminals are selected, so each check finds nothing and stores owner.
  KassioManager::setFilterData(tree);
  EXPECT_EQ(KassioManager::storedUserRole(), "owner");

  defaults().remove(KassioManager::userRoleKey);
  defaults().remove(KassioManager::ausRoleKey);
  // Even an equal tree, and then nullopt, reruns the check, as the removed key coming back shows.
  KassioManager::setFilterData(tree);  // the same value again
  EXPECT_EQ(KassioManager::storedUserRole(), "owner");

  defaults().remove(KassioManager::userRoleKey);
  KassioManager::setFilterData(std::nullopt);
  EXPECT_EQ(KassioManager::storedUserRole(), "owner");
}

// Empty implementations of the three interfaces, so their pointers can be stored and compared.
// Auth's getData never calls its completion.
struct Netlane final : NetlaneManager {};
struct Auth final : AuthMPosAPI {
  void getData(const std::string&, bool, Completion) override {}
};
struct Orbi final : OrbiAssistantDelegate {};

TEST_F(ManagerTest, ConfigurationLandsInTheModuleState) {
  platform::AppColors colors;
  colors.accentColor = platform::Color::white();
  const auto netlane = std::make_shared<Netlane>();
  KassioManager::set(colors, platform::AppFont{}, netlane);
  EXPECT_EQ(state().appColors->accentColor, platform::Color::white());
  EXPECT_TRUE(state().appFont);
  EXPECT_EQ(state().networkManager, netlane);
  // A null network manager replaces the one stored before.
  KassioManager::set(colors, platform::AppFont{}, nullptr);
  EXPECT_FALSE(state().networkManager);

  const auto auth = std::make_shared<Auth>();
  const auto orbi = std::make_shared<Orbi>();
  state().selectedTerminals = {{{"T1", true}, "", {}}};
  KassioManager::setTerminalList(terminalList({{"T1", "manager1", "Active"}}));
  // The tree passed here is stored through the same path as setFilterData, so the role check runs
  // on the selected T1 and gives manager1.
  KassioManager::set(auth, sampleTree(), calendarFilterType::thisweek, {"T1"}, {"T1"}, {"2026-12-01", "2026-12-11"},
                     orbi, {{"T1", {"gold"}}});
  EXPECT_EQ(state().authMPosAPI, auth);
  EXPECT_EQ(state().filterData(), sampleTree());
  EXPECT_EQ(state().calendarType, calendarFilterType::thisweek);
  EXPECT_EQ(state().dateRange, (DateRange{"2026-12-01", "2026-12-11"}));
  EXPECT_EQ(state().orbiAssistantDelegate, orbi);
  EXPECT_EQ(state().locationSegment.at("T1"), std::vector<std::string>{"gold"});
  EXPECT_EQ(KassioManager::storedUserRole(), "manager1");

  // The terminal and selected-TID lists are not used.
  KassioManager::set(auth, sampleTree(), calendarFilterType::thisweek, {"T7", "T8"}, {}, {"2026-12-01", "2026-12-11"},
                     orbi, {{"T1", {"gold"}}});
  EXPECT_EQ(state().filterData(), sampleTree());
  // The selection keeps its single terminal and allTids stays empty, as they were before.
  EXPECT_EQ(state().selectedTerminals.size(), 1u);
  EXPECT_TRUE(state().allTids.empty());

  KassioManager::set("Acme Retail");
  KassioManager::setSelectedTID({"T1", "Acme", "Pune"});
  EXPECT_EQ(state().dbaName, "Acme Retail");
  EXPECT_EQ(state().selectedTid, (SelectedTid{"T1", "Acme", "Pune"}));
}

TEST_F(ManagerTest, SelectedUuidIsStoredAndFlushedAtOnce) {
  KassioManager::setSelectedUUID(uuidB);
  // The UUID is written in upper-case string form, and the store is synchronized exactly once.
  EXPECT_EQ(defaults().string(KassioManager::selectedOutletUUIDKey), "0B0B0B0B-0000-4000-8000-00000000000B");
  EXPECT_EQ(defaults().synchronizations, 1);
  EXPECT_EQ(KassioManager::getSelectedUUID(), uuidB);

  defaults().set(KassioManager::selectedOutletUUIDKey, std::string("0c0c0c0c-0000-4000-8000-00000000000c"));
  // Reading parses without regard to letter case, so the lower-case string gives uuidC.
  EXPECT_EQ(KassioManager::getSelectedUUID(), uuidC);
}

TEST_F(ManagerTest, WithoutAValidStoredUuidEachCallGivesANewOne) {
  // When no valid UUID is stored, each read makes a new UUID. The stored text is left as it was
  // and no synchronization happens.
  const Uuid first = KassioManager::getSelectedUUID();
  EXPECT_NE(KassioManager::getSelectedUUID(), first);

  defaults().set(KassioManager::selectedOutletUUIDKey, std::string("outlet-7"));
  const Uuid a = KassioManager::getSelectedUUID();
  const Uuid b = KassioManager::getSelectedUUID();
  EXPECT_NE(a, b);
  EXPECT_EQ(defaults().string(KassioManager::selectedOutletUUIDKey), "outlet-7");
  EXPECT_EQ(defaults().synchronizations, 0);
}

TEST_F(ManagerTest, StoredRoleIsEmptyWhenAbsentOrNotText) {
  EXPECT_EQ(KassioManager::storedUserRole(), "");
  defaults().set(KassioManager::userRoleKey, true);
  // A boolean stored under the key reads as an empty role, as an absent key does.
  EXPECT_EQ(KassioManager::storedUserRole(), "");
}

// A one-terminal list that decodes successfully, used as the baseline for the decoding tests.
constexpr std::string_view terminalListText =
    R"({"status":"success","respMessage":"ok","statusCode":"200",)"
    R"("terminalInfo":[{"T1":{"role":"owner","roleStatus":"Active","dba":"Acme FC Road"}}]})";

TEST_F(ManagerTest, DecodingTheTerminalListReplacesTheStoredOne) {
  KassioManager::decodeTerminalList(std::string(terminalListText));
  ASSERT_TRUE(state().terminalListResponse());
  EXPECT_EQ(state().terminalListResponse()->terminals.at(0).at("T1").dba, "Acme FC Road");

  std::string withoutStatusCode(terminalListText);
  // 19 is the length of "statusCode":"200", (a 12-character quoted key, a colon, a 5-character
  // quoted value and a comma). Removing it drops the member and leaves valid JSON.
  withoutStatusCode.erase(withoutStatusCode.find(R"("statusCode":"200",)"), 19);
  // Each input fails differently: statusCode missing, no text, empty text, not JSON, statusCode as
  // a number rather than text, and an array at the top level.
  const std::optional<std::string> failures[] = {
      withoutStatusCode,
      std::nullopt,
      std::string(),
      std::string("not json"),
      std::string(R"({"status":"success","respMessage":"ok","statusCode":200,"terminalInfo":[]})"),
      std::string(R"([{"T1":{}}])"),
  };
  for (const auto& text : failures) {
    // The good list is decoded first each time, so the check shows that a failed decode clears the
    // stored list rather than keeping it.
    KassioManager::decodeTerminalList(std::string(terminalListText));
    KassioManager::decodeTerminalList(text);
    EXPECT_FALSE(state().terminalListResponse()) << text.value_or("(absent)");
  }
}

// A text handed over again keeps the list decoded from it, but only while that list stands: a
// list set in code, a text differing in one byte or a failed decode in between is never taken
// for it.
TEST_F(ManagerTest, ATerminalTextHandedOverAgainGivesItsOwnList) {
  const std::string acme(terminalListText);
  std::string other = acme;
  // Changes one byte, so the text differs but still decodes.
  other.replace(other.find("Acme"), 4, "Bcme");
  const auto dbaOfT1 = [&] {
    const auto& list = state().terminalListResponse();
    return list ? list->terminals.at(0).at("T1").dba.value_or("") : "(no list)";
  };

  KassioManager::decodeTerminalList(acme);
  // A list set in code replaces the decoded one, so decoding the same text again must give the
  // decoded list back.
  KassioManager::setTerminalList(terminalList({{"T1", "owner", "Active"}}));
  KassioManager::decodeTerminalList(acme);
  EXPECT_EQ(dbaOfT1(), "Acme FC Road");

  KassioManager::decodeTerminalList(other);
  EXPECT_EQ(dbaOfT1(), "Bcme FC Road");
  // A byte-order mark before the text still decodes to the same list.
  KassioManager::decodeTerminalList("\xEF\xBB\xBF" + acme);
  EXPECT_EQ(dbaOfT1(), "Acme FC Road");
  KassioManager::decodeTerminalList(acme);
  EXPECT_EQ(dbaOfT1(), "Acme FC Road");

  KassioManager::decodeTerminalList(std::string("{"));
  // Two failed decodes in a row leave no list. The good text after them decodes again rather than
  // being taken as unchanged.
  KassioManager::decodeTerminalList(std::string("{"));
  EXPECT_EQ(dbaOfT1(), "(no list)");
  KassioManager::decodeTerminalList(acme);
  EXPECT_EQ(dbaOfT1(), "Acme FC Road");
}

// Members of the list that no record reads may hold numbers of any size.
TEST_F(ManagerTest, TerminalListDecodesWithHugeNumbersUnderUnreadKeys) {
  // serverTime and seq exceed 64-bit integer range and limit exceeds double range, yet decoding
  // succeeds because no field reads them.
  KassioManager::decodeTerminalList(std::string(
      R"({"status":"success","respMessage":"ok","statusCode":"200","serverTime":123456789012345678901234,)"
      R"("terminalInfo":[{"T1":{"roleStatus":"Active","tidStatus":"Active","dba":"Acme","limit":1e400,"payments":{"cash":{"status":"Active","seq":-99999999999999999999}}}}]})"));
  ASSERT_TRUE(state().terminalListResponse());
  EXPECT_EQ(KassioManager::dba("T1"), "Acme");
  EXPECT_EQ(KassioManager::terminalsEnabled(PaymentModeType::cash), std::vector<std::string>{"T1"});
}

// The terminal rules applied to the module's list; without one they find nothing.
TEST_F(ManagerTest, TerminalRulesReadTheModuleList) {
  // A staticQRStatus of 0 leaves the terminal out of the static QR list, and with no smsPay entry
  // the terminal is not enabled for it.
  KassioManager::decodeTerminalList(std::string(
      R"({"status":"success","respMessage":"ok","statusCode":"200","terminalInfo":[{"T1":{"roleStatus":"Active",)"
      R"("tidStatus":"Active","dba":"Acme","payments":{"cash":{"status":"Active"},"qr":{"staticQRStatus":0}}}}]})"));
  ASSERT_TRUE(state().terminalListResponse());
  EXPECT_EQ(KassioManager::terminalsEnabled(PaymentModeType::cash), std::vector<std::string>{"T1"});
  EXPECT_TRUE(KassioManager::terminalsEnabled(PaymentModeType::smsPay).empty());
  EXPECT_TRUE(KassioManager::terminalsWithStaticQR().empty());
  EXPECT_EQ(KassioManager::dba("T1"), "Acme");
  EXPECT_EQ(KassioManager::dbaByTID().at("T1"), "Acme");

  // Decoding no text clears the list. After that, every rule returns an empty result and dba gives
  // an empty string.
  KassioManager::decodeTerminalList(std::nullopt);
  EXPECT_TRUE(KassioManager::terminalsEnabled(PaymentModeType::cash).empty());
  EXPECT_TRUE(KassioManager::terminalsWithStaticQR().empty());
  EXPECT_EQ(KassioManager::dba("T1"), "");
  EXPECT_TRUE(KassioManager::dbaByTID().empty());
}

}  // namespace
}  // namespace kassio
