/*
 * Tests the sheet that lets the user pick one terminal ID for a payment mode. The tests cover
 * which ticked terminals it lists for each mode and static-QR flag, how its table height grows and
 * when it starts to scroll, what each row shows, and how choosing a row moves the radio and the
 * state's selected terminal. They also cover the per-outlet-and-mode defaults kept in user
 * defaults, and how proceeding or closing reaches the completion and the TIDDelegate. Each sheet
 * is presented from a Presenter set as the window's root, over the merchant that TerminalMerchant
 * builds, and settle() runs the device loop's due work so presentations and dismissals finish.
 */
#include "kassio/terminals/SelectTIDsVC.h"

#include <gtest/gtest.h>

#include "kassio/terminals/DefaultTidLookup.h"
#include "kassio/terminals/DefaultTidStore.h"
#include "kassio/terminals/FilterCVC.h"
#include "kassio/terminals/TIDTVC.h"
#include "terminals/TerminalScreensTestSupport.h"

namespace kassio {
namespace {

using namespace platform;
using Tids = std::vector<std::string>;

// The host's screen under the sheet: it presents the sheet and hears the delegate.
class Presenter final : public Screen, public TIDDelegate {
 public:
  // Every call is recorded with its mode, so a test can check both how many reports arrived and
  // what each carried.
  void didSelectTIDs(const std::vector<std::string>& tids, PaymentModeType mode) override {
    reports.push_back({tids, mode});
  }
  // Kept in call order; an empty vector means the delegate was never told anything.
  std::vector<std::pair<Tids, PaymentModeType>> reports;
};

class SelectTIDsVCTest : public ::testing::Test, public testing::TerminalMerchant {
 protected:
  // Any sheet still on screen is dismissed and the loop settled first, so each call presents onto
  // a presenter with nothing on top. The delegate and completion are then overwritten whatever the
  // inputs held.
  std::shared_ptr<SelectTIDsVC> open(SelectTIDsVC::Inputs inputs) {
    if (presenter->presentedScreen()) {
      presenter->dismiss(false);
      settle();
    }
    inputs.tidDelegate = presenter;
    // Each TID the completion receives is appended, so `completed` records both whether the
    // completion ran and how many times.
    inputs.completion = [this](const std::string& tid) { completed.push_back(tid); };
    auto sheet = SelectTIDsVC::make(std::move(inputs));
    presenter->present(sheet, true);
    settle();
    return sheet;
  }

  // Reads the sheet's backing list, not the table; the listing test also checks that the table has
  // as many rows.
  Tids rowTids(SelectTIDsVC& sheet) const {
    Tids tids;
    for (const auto& terminal : sheet.arrTidList) tids.push_back(terminal.tid.tidNumber);
    return tids;
  }
  // at() throws past the last row and the reference dynamic_cast throws std::bad_cast on a row of
  // another type, so either failure ends the test instead of reading a wrong cell.
  TIDTVC& row(SelectTIDsVC& sheet, std::size_t index) {
    return dynamic_cast<TIDTVC&>(*sheet.tableView->rows().at(index));
  }
  std::string defaultButtonTitle(SelectTIDsVC& sheet, std::size_t index) { return row(sheet, index).btnSetDefault->title(); }

  std::shared_ptr<Presenter> presenter = std::make_shared<Presenter>();
  Tids completed;

  // The presenter must be in the window as a navigation root before open() can present from it.
  void SetUp() override { show(presenter); }
};

// The expected rows follow from the merchant: QR drops T3, static QR also drops T5, none of the
// terminals has an SMS Pay record, and with no mode nothing is listed.
TEST_F(SelectTIDsVCTest, ListsTheTickedTerminalsThatTakeTheMode) {
  const struct {
    std::optional<PaymentModeType> mode;
    std::optional<bool> isFromStaticQR;
    Tids rows;
  } cases[] = {
      {PaymentModeType::bharatQr, std::nullopt, {"T1", "T2", "T4", "T5"}},  // T3 has no QR
      {PaymentModeType::bharatQr, true, {"T1", "T2", "T4"}},                // T5 offers no static QR
      {PaymentModeType::bharatQr, false, {"T1", "T2", "T4", "T5"}},
      {PaymentModeType::cash, std::nullopt, {"T1", "T2", "T3", "T4", "T5"}},
      {PaymentModeType::smsPay, std::nullopt, {}},
      {std::nullopt, std::nullopt, {}},
  };
  // Closing and settling after each case leaves the presenter free for the next open.
  for (const auto& c : cases) {
    auto sheet = open({.mode = c.mode, .isFromStaticQR = c.isFromStaticQR});
    EXPECT_EQ(rowTids(*sheet), c.rows) << (c.mode ? caseName(*c.mode) : "no mode");
    EXPECT_EQ(sheet->tableView->rows().size(), c.rows.size());
    sheet->onCloseClicked();
    settle();
  }

  // The listed rows come from the ticked terminals, but a ticked TID missing from the terminal
  // list is not shown, so only T2 remains.
  tickTerminals({"T2", "T9"});  // T9 is not in the terminal list
  EXPECT_EQ(rowTids(*open({.mode = PaymentModeType::cash})), Tids{"T2"});
}

// The cases fit 40 points plus 98 per row: one row gives 138 and four give 432. Five rows would
// give 530, so the table is held at 440 and scrolling is turned on.
TEST_F(SelectTIDsVCTest, TheTableGrowsWithItsRowsThenScrolls) {
  const struct {
    Tids ticked;
    double height;
    bool scrolls;
  } cases[] = {
      {{}, 40, false},
      {{"T1"}, 138, false},
      {{"T1", "T2", "T3", "T4"}, 432, false},
      {{"T1", "T2", "T3", "T4", "T5"}, 440, true},
  };
  for (const auto& c : cases) {
    tickTerminals(c.ticked);
    auto sheet = open({.mode = PaymentModeType::cash});
    EXPECT_EQ(sheet->tableViewHeight, c.height) << c.ticked.size() << " rows";
    EXPECT_EQ(sheet->tableView->isScrollEnabled, c.scrolls) << c.ticked.size() << " rows";
    sheet->onCloseClicked();
    settle();
  }
}

// Passing .tid preselects T2, so its radio is filled and Proceed takes the enabled colour; the
// sheet opened last, without a TID, shows Proceed in the disabled colour.
TEST_F(SelectTIDsVCTest, RowsShowTheTerminalItsAddressItsMidAndTheChoice) {
  auto sheet = open({.mode = PaymentModeType::cash, .tid = "T2"});
  auto& second = row(*sheet, 1);
  EXPECT_EQ(second.lblTIDName->text(), "TID: T2");
  EXPECT_EQ(second.lblAddress->text(), "Lane 7, Koregaon Park");
  EXPECT_EQ(second.arrNames(), Tids{"M1"});
  // The row's collection view holds one tag cell per MID name; here that is M1, drawn 23 points
  // high.
  auto& tag = dynamic_cast<FilterCVC&>(*second.collectionView->rows().at(0));
  EXPECT_EQ(tag.lblName->text(), "MID : M1");
  EXPECT_EQ(tag.frame.size.height, 23);
  EXPECT_EQ(second.imgSelection->image, Image::named("imgRadioFilled"));
  EXPECT_EQ(row(*sheet, 0).imgSelection->image, Image::named("imgRadioBlank"));
  EXPECT_EQ(defaultButtonTitle(*sheet, 0), "Set as default");
  EXPECT_EQ(sheet->lblChooseTID->text(), "Choose a TID");
  EXPECT_EQ(sheet->btnProceed->title(), "Proceed");
  EXPECT_EQ(sheet->btnProceed->backgroundColor, AppColors{}.enabledColor);

  EXPECT_EQ(open({.mode = PaymentModeType::cash})->btnProceed->backgroundColor, AppColors{}.disabledColor);
}

// Selecting a row sets the sheet's tid right away.
TEST_F(SelectTIDsVCTest, ChoosingARowMovesTheRadioAndTheHostsSelectedTerminal) {
  auto sheet = open({.mode = PaymentModeType::cash});
  sheet->tableView->selectRow(2);
  EXPECT_EQ(sheet->tid, "T3");
  // With no selected terminal in the state, choosing a row does not create one.
  EXPECT_FALSE(KassioState::shared().selectedTid) << "no selected terminal is made up";
  EXPECT_EQ(row(*sheet, 2).imgSelection->image, Image::named("imgRadioFilled"));
  EXPECT_EQ(sheet->btnProceed->backgroundColor, AppColors{}.enabledColor);

  // Once a selected terminal exists, choosing row 3 replaces only its tid, and the other two
  // fields stay as set.
  KassioManager::setSelectedTID({"T1", "Acme", "Pune"});
  sheet->tableView->selectRow(3);
  EXPECT_EQ(KassioState::shared().selectedTid, (SelectedTid{"T4", "Acme", "Pune"}));
}

// The stored key is company>brand>city>outlet followed by the mode's raw number, which is 2 for
// Bharat QR in these keys.
TEST_F(SelectTIDsVCTest, ADefaultIsKeptPerOutletAndMode) {
  auto sheet = open({.mode = PaymentModeType::bharatQr});
  KassioManager::setSelectedTID({"T1", "Acme", "Pune"});
  // Tapping a row's default button also chooses that row and updates the state's selected
  // terminal.
  sheet->performAction("buttonTapAction:", &*row(*sheet, 1).btnSetDefault);  // T2, Koregaon
  EXPECT_EQ(sheet->tid, "T2");
  EXPECT_EQ(KassioState::shared().selectedTid->tid, "T2");
  EXPECT_EQ(defaultButtonTitle(*sheet, 1), "default");
  EXPECT_EQ(row(*sheet, 1).btnSetDefault->titleColor, Color::fromHex("#868686"));
  EXPECT_EQ(defaultButtonTitle(*sheet, 0), "Set as default") << "T1 shares the outlet";
  EXPECT_EQ(defaultButtonTitle(*sheet, 2), "Set as default") << "T4 is of another outlet";
  // Only one key exists, because a single default has been set so far.
  EXPECT_EQ(device.defaults()->stringMap(DefaultTidStore::defaultsKey),
            (UserDefaults::StringMap{{"Acme>Acme>Pune>Koregaon>2", "T2"}}));

  // A later default of the same outlet and mode replaces it; another outlet keeps its own.
  sheet->performAction("buttonTapAction:", &*row(*sheet, 0).btnSetDefault);
  // Row 0's tap (T1) replaced the Koregaon entry, and row 2 is T4 of Baner, which adds a second
  // key beside it.
  sheet->performAction("buttonTapAction:", &*row(*sheet, 2).btnSetDefault);
  EXPECT_EQ(device.defaults()->stringMap(DefaultTidStore::defaultsKey),
            (UserDefaults::StringMap{{"Acme>Acme>Pune>Koregaon>2", "T1"}, {"Acme>Acme>Pune>Baner>2", "T4"}}));

  // The stored default wins over the creator's choice, and only for its mode.
  EXPECT_EQ(open({.mode = PaymentModeType::bharatQr, .tid = "T5"})->tid, "T4");
  // No cash default is stored, so the TID the sheet was created with is kept.
  EXPECT_EQ(open({.mode = PaymentModeType::cash, .tid = "T5"})->tid, "T5");
}

// The sheet reads every terminal's default through one lookup; it must answer as the store does
// terminal by terminal, a TID listed under two outlets (the later one's key wins) included.
TEST_F(SelectTIDsVCTest, TheSheetsLookupAnswersAsTheStoreForEveryTerminal) {
  // This works on a copy of the tree, which is written back through setFilterData below.
  auto tree = *KassioState::shared().filterData();
  tree.cids[0].brandList[0].cities[0].outlates[1].mids[0].tids.push_back(MainTID{"T1", true});  // T1 in Baner too
  KassioManager::setFilterData(tree);
  DefaultTidStore::setDefault("T1", PaymentModeType::cash);  // stored under Baner's key
  DefaultTidStore::setDefault("T2", PaymentModeType::cash);
  DefaultTidStore::setDefault("T4", PaymentModeType::bharatQr);
  device.defaults()->set(DefaultTidStore::defaultsKey,
                         [&] {
                           // Starts from the map the store already holds and adds one entry whose
                           // TID no outlet contains.
                           auto stored = DefaultTidStore::load();
                           stored["Acme>Acme>Pune>Koregaon>0"] = "T9";  // a TID the tree does not hold
                           return stored;
                         }());

  // Both modes with defaults are checked, plus the absent mode, which must match the store's own
  // answer too.
  for (const std::optional<PaymentModeType> mode : {std::optional(PaymentModeType::cash),
                                                    std::optional(PaymentModeType::bharatQr),
                                                    std::optional<PaymentModeType>()}) {
    const DefaultTidLookup lookup(mode);
    // The list includes a TID that is never stored (T3), the one held only under the injected key
    // (T9), and the empty string.
    for (const std::string tid : {"T1", "T2", "T3", "T4", "T5", "T9", ""})
      EXPECT_EQ(lookup.isDefault(tid), DefaultTidStore::isDefault(tid, mode))
          << tid << " for mode " << (mode ? rawValue(*mode) : 0);
  }
  // T1 counts as a cash default even though it is also listed under Koregaon, which has no cash
  // entry.
  EXPECT_TRUE(DefaultTidLookup(PaymentModeType::cash).isDefault("T1"));
  EXPECT_TRUE(DefaultTidLookup(PaymentModeType::cash).isDefault("T2"));
  EXPECT_FALSE(DefaultTidLookup().isDefault("T1"));
}

// The store holds a plain string, not a map.
TEST_F(SelectTIDsVCTest, AStoreOfAnotherShapeIsReplacedByAWellFormedMap) {
  // Opening still keeps the requested T2, so the string has no effect on the choice.
  device.defaults()->set(DefaultTidStore::defaultsKey, std::string("T1"));
  auto sheet = open({.mode = PaymentModeType::cash, .tid = "T2"});
  EXPECT_EQ(sheet->tid, "T2");
  // Row 4 is T5 in Baner; for cash the key ends in 4, and the string is gone from the rewritten
  // map.
  sheet->performAction("buttonTapAction:", &*row(*sheet, 4).btnSetDefault);
  EXPECT_EQ(device.defaults()->stringMap(DefaultTidStore::defaultsKey),
            (UserDefaults::StringMap{{"Acme>Acme>Pune>Baner>4", "T5"}}));
}

TEST_F(SelectTIDsVCTest, ATerminalOutsideTheOutletTreeCannotBecomeADefault) {
  // It has no outlet: one shared empty key would make it the default of every mode at once.
  KassioManager::setFilterData(std::nullopt);
  // Rows still come from the ticked terminals even with no outlet tree.
  auto sheet = open({.mode = PaymentModeType::cash});
  // The tap still chooses the row, but with no outlet there is no key to write under.
  sheet->performAction("buttonTapAction:", &*row(*sheet, 0).btnSetDefault);
  EXPECT_EQ(sheet->tid, "T1") << "the row is still chosen";
  EXPECT_FALSE(device.defaults()->object(DefaultTidStore::defaultsKey));
  EXPECT_EQ(defaultButtonTitle(*sheet, 0), "Set as default");
  // Nothing was stored and no TID was passed in, so a new sheet opens with nothing chosen.
  EXPECT_EQ(open({.mode = PaymentModeType::bharatQr})->tid, "");
}

// With nothing chosen, Proceed raises an alert dialog over the sheet instead of completing.
TEST_F(SelectTIDsVCTest, ProceedReportsTheChoiceOnceTheSheetHasGone) {
  auto sheet = open({.mode = PaymentModeType::cash});
  // The dialog only appears after settle(), so it must be run before the dialog is looked up.
  sheet->onProceedClicked();
  settle();
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->inputs.titleData, "Please select tid");
  EXPECT_EQ(dialog()->inputs.backColor, "#FEF8E6");
  EXPECT_EQ(presenter->presentedScreen(), sheet) << "the sheet stays open";
  dialog()->closeButtonTapped();
  settle();

  // The report is held back until the dismissal finishes. One settle then delivers exactly one
  // completion and one delegate report carrying the TID and the mode.
  sheet->tableView->selectRow(1);
  sheet->onProceedClicked();
  // The completion has not run yet, even though Proceed was tapped.
  EXPECT_TRUE(completed.empty()) << "nothing before the dismissal has finished";
  settle();
  EXPECT_EQ(presenter->presentedScreen(), nullptr);
  EXPECT_EQ(completed, Tids{"T2"});
  ASSERT_EQ(presenter->reports.size(), 1u);
  EXPECT_EQ(presenter->reports[0].first, Tids{"T2"});
  EXPECT_EQ(presenter->reports[0].second, PaymentModeType::cash);
}

// A TID that is both the state's selected terminal and the stored default is chosen even though
// the mode filters its row out.
TEST_F(SelectTIDsVCTest, APreselectedDefaultThatIsFilteredOutStillProceeds) {
  tickTerminals({"T3"});
  // T3 is the only ticked terminal, so the sheet has no rows for Bharat QR.
  KassioManager::setSelectedTID({"T3", "Acme", "Pune"});
  DefaultTidStore::setDefault("T3", PaymentModeType::bharatQr);
  auto sheet = open({.mode = PaymentModeType::bharatQr});
  EXPECT_TRUE(sheet->arrTidList.empty()) << "T3 takes no QR";
  EXPECT_EQ(sheet->tid, "T3");
  sheet->onProceedClicked();
  settle();
  EXPECT_EQ(completed, Tids{"T3"});
}

// Closing dismisses the sheet without calling the completion.
TEST_F(SelectTIDsVCTest, CloseAndAMissingModeReportNothingToTheDelegate) {
  auto closed = open({.mode = PaymentModeType::cash, .tid = "T1"});
  closed->onCloseClicked();
  settle();
  EXPECT_EQ(presenter->presentedScreen(), nullptr);
  EXPECT_TRUE(completed.empty());

  // A sheet without a mode still completes with its TID.
  auto modeless = open({.tid = "T1"});
  modeless->onProceedClicked();
  settle();
  EXPECT_EQ(completed, Tids{"T1"});
  // The delegate is told nothing after either the close or the sheet without a mode.
  EXPECT_TRUE(presenter->reports.empty());
}

}  // namespace
}  // namespace kassio
