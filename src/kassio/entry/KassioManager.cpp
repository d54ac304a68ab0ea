/*
 * Keeps the host's configuration, the outlet tree and the decoded terminal list in
 * KassioState::shared(), and works out from them what the screens need. The outlet tree is walked
 * company, brand, city, outlet, then MIDs and terminals. Selecting an outlet clears every flag,
 * then sets them along one path, and "company>brand>city>outlet>mode" keys are joined from the
 * names on such a path. Storing or re-marking the tree reruns checkHeighestRole, which counts the
 * roles of active, selected terminals and writes the winner to user defaults. Each screen factory
 * also decodes the terminal-list text handed in, and the decode is skipped when that text is the
 * one last decoded.
 */
#include "kassio/entry/KassioManager.h"

#include <cstddef>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "kassio/dashboard/MiniStatementAPI.h"
#include "kassio/dashboard/PaymentDashboardVC.h"
#include "kassio/dashboard/PaymentVC.h"
#include "kassio/entry/KassioState.h"
#include "kassio/entry/RoleWords.h"
#include "kassio/entry/TextCase.h"
#include "kassio/offers/PaymentOfferBannersViewController.h"
#include "kassio/payment/PaymentModesViewController.h"
#include "kassio/status/PaymentStatusBannerViewController.h"
#include "kassio/terminals/TerminalListRules.h"
#include "kassio/platform/foundation/NotificationCenter.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/TextViewSet.h"
#include "kassio/platform/foundation/UserDefaults.h"
#include "kassio/platform/json/Json.h"
#include "kassio/platform/text/UnicodeText.h"

namespace kassio {

namespace {

// The platform's user-defaults store, or null when none is set; every caller here checks for null
// and then skips its read or write.
platform::UserDefaults* userDefaults() { return platform::Platform::current().userDefaults.get(); }

// Joins the four names and the mode with ">": company North, brand Cafe, city Pune, outlet Main
// and mode 2 give "North>Cafe>Pune>Main>2".
std::string outletKey(const MainCID& cid, const MainBrandList& brand, const MainCity& city,
                      const MainOutlates& outlet, std::int64_t paymentMode) {
  return cid.cidName + ">" + brand.brandName + ">" + city.cityName + ">" + outlet.outlatesName + ">" +
         std::to_string(paymentMode);
}

// Calls visit(cid, brand, city, outlet) for every outlet of the tree, in list order.
template <class Tree, class Visit>
void forEachOutlet(Tree& tree, Visit visit) {
  // Tree may be const or not, and visit gets references of the same constness, so one walk serves
  // both readers and writers.
  for (auto& cid : tree.cids) {
    for (auto& brand : cid.brandList) {
      for (auto& city : brand.cities) {
        for (auto& outlet : city.outlates) visit(cid, brand, city, outlet);
      }
    }
  }
}

// Terminal number -> its outlet's key, for the numbers `wanted` accepts; a number under two
// outlets takes the last one's key. An outlet's key is built only when one of its terminals is
// wanted.
template <class Wanted>
std::unordered_map<std::string, std::string> selectionKeys(std::int64_t paymentMode, Wanted wanted) {
  std::unordered_map<std::string, std::string> keys;
  const auto& filterData = KassioState::shared().filterData();
  // Without a stored tree the map comes back empty.
  if (!filterData) return keys;
  forEachOutlet(*filterData, [&](const MainCID& cid, const MainBrandList& brand, const MainCity& city,
                                 const MainOutlates& outlet) {
    std::optional<std::string> key;
    for (const auto& mid : outlet.mids) {
      for (const auto& tid : mid.tids) {
        if (!wanted(std::string_view(tid.tidNumber))) continue;
        // Built at most once per outlet and only on the first wanted terminal, so outlets with no
        // wanted terminal cost no string joins.
        if (!key) key = outletKey(cid, brand, city, outlet, paymentMode);
        // insert_or_assign rather than insert, so a number met again under a later outlet takes
        // that outlet's key.
        keys.insert_or_assign(tid.tidNumber, *key);
      }
    }
  });
  return keys;
}

// Sets the same flag on the outlet and on each of its MIDs and terminals.
void setOutletAndBelow(MainOutlates& outlet, bool selected) {
  outlet.isSelected = selected;
  for (auto& mid : outlet.mids) {
    mid.isSelected = selected;
    for (auto& tid : mid.tids) tid.isSelected = selected;
  }
}

// Clears the flag at every level, so a later selection starts from nothing selected.
void clearSelection(MainFilterData& tree) {
  for (auto& cid : tree.cids) {
    cid.isSelected = false;
    for (auto& brand : cid.brandList) {
      brand.isSelected = false;
      for (auto& city : brand.cities) {
        city.isSelected = false;
        for (auto& outlet : city.outlates) setOutletAndBelow(outlet, false);
      }
    }
  }
}

// Selects the first outlet carrying `uuid` with everything above and below it.
void selectFirstOutlet(MainFilterData& tree, const platform::Uuid& uuid) {
  for (auto& cid : tree.cids) {
    for (auto& brand : cid.brandList) {
      for (auto& city : brand.cities) {
        for (auto& outlet : city.outlates) {
          if (outlet.uuid != uuid) continue;
          setOutletAndBelow(outlet, true);
          // Marks the city, brand and company on the path to the outlet, so firstSelected can walk
          // down to it level by level.
          city.isSelected = brand.isSelected = cid.isSelected = true;
          // Stops at the first match, so a second outlet with the same uuid stays unselected; if
          // none matches, the tree stays fully cleared.
          return;
        }
      }
    }
  }
}

// Pointer to the first item with isSelected set, or null; its constness follows the list, so it
// serves the stored tree and const views of it.
template <class List>
auto firstSelected(List& list) -> decltype(&list.front()) {
  for (auto& item : list) {
    if (item.isSelected) return &item;
  }
  return nullptr;
}

// Role counts in the order roles enter the table, with an index for lookups.
class RoleTable {
 public:
  // The role words go in first and in their order, so on equal counts they come before roles first
  // met in the terminal list.
  RoleTable() {
    for (const auto word : roleWords) add(std::string(word));
  }

  // The entry of a role, added with no count when new.
  std::size_t entryFor(const std::string& role) {
    const auto found = index_.find(role);
    if (found != index_.end()) return found->second;
    add(role);
    return entries_.size() - 1;
  }
  // Takes an index from entryFor; indexes stay valid because entries are only ever appended.
  void count(std::size_t entry) { ++entries_[entry].second; }

  // The largest count; on a tie the entry that entered first.
  const std::string* highest() const {
    const std::pair<std::string, int>* best = nullptr;
    for (const auto& entry : entries_) {
      // Strict greater-than keeps the earlier entry on a tie: counts 3, 5, 5 give the second
      // entry. With nothing counted the first entry wins at zero, so null comes back only for an
      // empty table.
      if (!best || entry.second > best->second) best = &entry;
    }
    return best ? &best->first : nullptr;
  }

 private:
  std::pair<std::string, int>& add(std::string role) {
    // The index is recorded before role is moved into the entries; the other order would key the
    // index with a moved-from string.
    index_.emplace(role, entries_.size());
    return entries_.emplace_back(std::move(role), 0);
  }

  // Role text and its count, in the order entries were added.
  std::vector<std::pair<std::string, int>> entries_;
  // Role text to its position in entries_.
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace

void KassioManager::set(platform::AppColors colors, platform::AppFont andFonts,
                        std::shared_ptr<NetlaneManager> netlane) {
  auto& state = KassioState::shared();
  state.appColors = std::move(colors);
  state.appFont = std::move(andFonts);
  state.networkManager = std::move(netlane);
}

void KassioManager::set(std::shared_ptr<AuthMPosAPI> authMPosAPI, MainFilterData filterData,
                        calendarFilterType calendarType, const std::vector<std::string>& /*terminalList*/,
                        const std::vector<std::string>& /*selectedTidList*/, DateRange dateRange,
                        std::shared_ptr<OrbiAssistantDelegate> orbiAssistantDelegate,
                        std::map<std::string, std::vector<std::string>> locationSegment) {
  auto& state = KassioState::shared();
  state.authMPosAPI = std::move(authMPosAPI);
  // Going through setFilterData reruns the role check at this point, before the calendar, dates
  // and the rest are stored; the check reads none of those.
  setFilterData(std::move(filterData));
  state.calendarType = calendarType;
  state.dateRange = std::move(dateRange);
  state.orbiAssistantDelegate = std::move(orbiAssistantDelegate);
  state.locationSegment = std::move(locationSegment);
}

void KassioManager::set(std::string dbaName) { KassioState::shared().dbaName = std::move(dbaName); }

void KassioManager::setFilterData(std::optional<MainFilterData> filterData) {
  KassioState::shared().filterData_ = std::move(filterData);
  checkHeighestRole();
}

std::shared_ptr<NetlaneManager> KassioManager::networkManager() { return KassioState::shared().networkManager; }

const DeepLinkConfiguration& KassioManager::deepLinkConfiguration() {
  return KassioState::shared().deepLinkConfiguration;
}

void KassioManager::setDeepLinkConfiguration(DeepLinkConfiguration configuration) {
  KassioState::shared().deepLinkConfiguration = std::move(configuration);
}

void KassioManager::setSelectedUUID(const platform::Uuid& uuid) {
  auto* defaults = userDefaults();
  // Without a user-defaults store nothing is written.
  if (!defaults) return;
  defaults->set(selectedOutletUUIDKey, uuid.uuidString());
  defaults->synchronize();
}

platform::Uuid KassioManager::getSelectedUUID() {
  if (const auto* defaults = userDefaults()) {
    if (const auto text = defaults->string(selectedOutletUUIDKey)) {
      if (const auto uuid = platform::Uuid::parse(*text)) return *uuid;
    }
  }
  return platform::Uuid::random();
}

void KassioManager::setSelectedTID(SelectedTid selectedTid) {
  KassioState::shared().selectedTid = std::move(selectedTid);
}

std::optional<MainFilterData> KassioManager::selectOutlet(const platform::Uuid& by) {
  auto& state = KassioState::shared();
  // Returns before markOutlet, which dereferences the stored tree without checking for it.
  if (!state.filterData()) return std::nullopt;
  // The stored tree is marked in place and copied once for the caller (a chain's tree is large).
  markOutlet(by);
  checkHeighestRole();
  // The marked tree is copied out for the caller; the stored one stays marked.
  return state.filterData_;
}

void KassioManager::applyOutletSelection(const platform::Uuid& by) {
  if (KassioState::shared().filterData()) markOutlet(by);
  // Runs even when no tree is stored, so the stored role is rewritten either way.
  checkHeighestRole();
}

void KassioManager::markOutlet(const platform::Uuid& by) {
  auto& state = KassioState::shared();
  // Precondition: filterData_ holds a tree; both callers check for it first.
  MainFilterData& tree = *state.filterData_;
  clearSelection(tree);
  selectFirstOutlet(tree, by);
  // When no outlet matched, nothing is selected and dbaName keeps its old value.
  if (const auto* cid = firstSelected(tree.cids)) state.dbaName = cid->cidName;
}

std::string KassioManager::getSelctionHirekey(std::string_view tidName, std::int64_t paymentMode) {
  const auto& filterData = KassioState::shared().filterData();
  if (!filterData) return {};
  // Stays empty when no terminal matches; each match overwrites it, so the last match in walk
  // order is returned.
  std::string key;
  forEachOutlet(*filterData, [&](const MainCID& cid, const MainBrandList& brand, const MainCity& city,
                                 const MainOutlates& outlet) {
    for (const auto& mid : outlet.mids) {
      for (const auto& tid : mid.tids) {
        if (tid.tidNumber != tidName) continue;
        key = outletKey(cid, brand, city, outlet, paymentMode);
        break;  // the next MID may hold the number again, and then wins
      }
    }
  });
  return key;
}

std::unordered_map<std::string, std::string> KassioManager::getSelctionHirekeys(std::int64_t paymentMode) {
  return selectionKeys(paymentMode, [](std::string_view) { return true; });
}

std::unordered_map<std::string, std::string> KassioManager::getSelctionHirekeys(
    std::int64_t paymentMode, const std::unordered_set<std::string_view>& tids) {
  // An empty set returns at once, without walking the tree.
  if (tids.empty()) return {};
  return selectionKeys(paymentMode, [&](std::string_view tid) { return tids.contains(tid); });
}

std::string KassioManager::getSelctionOutletHirekey(std::int64_t paymentMode) {
  const auto& filterData = KassioState::shared().filterData();
  if (!filterData) return {};
  // Each level looks only under the first selected entry of the level above, so a selected outlet
  // under an unselected city is not found.
  const auto* cid = firstSelected(filterData->cids);
  const auto* brand = cid ? firstSelected(cid->brandList) : nullptr;
  const auto* city = brand ? firstSelected(brand->cities) : nullptr;
  const auto* outlet = city ? firstSelected(city->outlates) : nullptr;
  // A null outlet means some level had nothing selected there, so the key is empty.
  if (!outlet) return {};
  return outletKey(*cid, *brand, *city, *outlet, paymentMode);
}

void KassioManager::checkHeighestRole() {
  const auto& state = KassioState::shared();
  RoleTable roles;
  // Without a decoded terminal list nothing is counted, and the table's first entry wins with a
  // count of zero.
  if (state.terminalListResponse()) {
    platform::TextViewSet selected;
    selected.reserve(state.selectedTerminals.size());
    for (const auto& terminal : state.selectedTerminals) selected.insert(terminal.tid.tidNumber);
    // A chain's terminals repeat a few role texts: each is folded and looked up once.
    std::unordered_map<std::string_view, std::size_t> entryOf;
    for (const auto& terminals : state.terminalListResponse()->terminals) {
      for (const auto& [tid, info] : terminals) {
        // Skips terminals that have no role status, whose status compared lowercased is not
        // "active", or whose number the merchant did not select.
        if (!info.roleStatus || !equalsLowercased(*info.roleStatus, "active") || !selected.contains(tid)) continue;
        // A terminal without a role is counted under the empty role text.
        const std::string_view role = info.role ? std::string_view(*info.role) : std::string_view();
        // try_emplace tells whether this raw text is new; only then is it folded and looked up in
        // the table, and repeats reuse the stored entry index.
        auto [entry, fresh] = entryOf.try_emplace(role);
        // Spellings of one role that differ only in how accents are encoded count as one.
        if (fresh) entry->second = roles.entryFor(platform::canonical(lowercasedText(role)));
        roles.count(entry->second);
      }
    }
  }
  const std::string* role = roles.highest();
  // "aus" is written as "owner" under userRoleKey and as "aus" under ausRoleKey; any other winner
  // is written as itself beside "not found". Counts aus 3 and cashier 5 give "cashier" and "not
  // found".
  const bool isAus = role && *role == "aus";
  auto* defaults = userDefaults();
  // The counting is done before this check, so without a store the result is dropped and nothing
  // is written.
  if (!defaults) return;
  // An empty string is written only when the table had no entry at all.
  defaults->set(userRoleKey, !role ? std::string() : isAus ? std::string("owner") : *role);
  defaults->set(ausRoleKey, !role ? std::string() : isAus ? std::string("aus") : std::string("not found"));
}

std::string KassioManager::storedUserRole() {
  const auto* defaults = userDefaults();
  return defaults ? defaults->string(userRoleKey).value_or("") : std::string();
}

std::vector<std::string> KassioManager::terminalsEnabled(std::optional<PaymentModeType> mode) {
  // These four forward to the free functions of the same names with the current decoded list,
  // which may be absent.
  return kassio::terminalsEnabled(KassioState::shared().terminalListResponse(), mode);
}

std::vector<std::string> KassioManager::terminalsWithStaticQR() {
  return kassio::terminalsWithStaticQR(KassioState::shared().terminalListResponse());
}

std::string KassioManager::dba(std::string_view forTID) {
  return kassio::dba(KassioState::shared().terminalListResponse(), forTID);
}

std::unordered_map<std::string, std::string> KassioManager::dbaByTID() {
  return kassio::dbaByTID(KassioState::shared().terminalListResponse());
}

std::shared_ptr<PaymentModesViewLoadableVC> KassioManager::getViewControllerWithNimbleportFlow(
    std::vector<TerminalEntry> allTids, std::optional<std::string_view> terminalInfoData) {
  // Decodes first, so the screen is built once the list just handed over is in shared state.
  decodeTerminalList(terminalInfoData);
  return PaymentModesViewController::makeNimbleport(KassioState::shared().authMPosAPI, std::move(allTids));
}

std::shared_ptr<PaymentVC> KassioManager::getNewViewControllerFromPayLater(
    std::vector<TerminalEntry> allTids, std::optional<std::string_view> terminalInfoData, std::string txnAmount,
    std::string mobileNumber, bool /*isOfferApplied*/) {
  decodeTerminalList(terminalInfoData);
  // The screen gets the customer's number and the amount; allTids is stored in shared state only
  // after the screen is made.
  auto screen = PaymentVC::make({.isFromPayLater = true, .mobile = std::move(mobileNumber), .amt = std::move(txnAmount)});
  KassioState::shared().allTids = std::move(allTids);
  return screen;
}

namespace {

std::shared_ptr<PaymentDashboardVC> makeDashboard(std::vector<TerminalEntry> allTids) {
  auto& state = KassioState::shared();
  // allTids is copied into the dashboard here and only afterwards moved into shared state; moving
  // first would hand the dashboard a moved-from vector.
  auto dashboard = PaymentDashboardVC::make({
      .paymentFlowType = PaymentFlowType::nimbleport,
      .allTids = allTids,
      .miniApi = std::make_shared<MiniStatementAPI>(),
      .api = state.authMPosAPI,
      .transactionNavCompletion =
          [] { platform::Platform::current().notificationCenter->post(KassioManager::navigateToTransNotification); },
      .helpAndSupportNavCompletion =
          [] { platform::Platform::current().notificationCenter->post(KassioManager::helpAndSupportNavNotification); },
  });
  state.allTids = std::move(allTids);
  return dashboard;
}

}  // namespace

std::shared_ptr<PaymentDashboardVC> KassioManager::getNewViewControllerFlow(
    std::vector<TerminalEntry> allTids, std::optional<std::string_view> terminalInfoData) {
  decodeTerminalList(terminalInfoData);
  return makeDashboard(std::move(allTids));
}

std::shared_ptr<PaymentDashboardVC> KassioManager::getNewViewControllerFlow1(
    std::vector<TerminalEntry> allTids, std::optional<std::string_view> terminalInfoData,
    const std::optional<std::string>& filterData, const platform::Uuid& selectedUDID) {
  auto dashboard = makeDashboard(std::move(allTids));
  decodeTerminalList(terminalInfoData);
  if (filterData) {
    // Text that does not decode as an outlet tree skips setFilterData and leaves the stored tree
    // as it is.
    if (auto tree = platform::decodeJson<MainFilterData>(std::string_view(*filterData))) setFilterData(std::move(*tree));
  }
  // Runs whether or not a tree was decoded; with no stored tree it only reruns the role check.
  applyOutletSelection(selectedUDID);
  return dashboard;
}

std::shared_ptr<PaymentModesViewController> KassioManager::getViewControllerWithPayLaterFlow(
    std::vector<TerminalEntry> allTids, std::optional<std::string_view> terminalInfoData,
    PayLaterUserDetails userDetails, double totalSettleAmount, std::function<std::string()> textCompletion,
    std::function<double()> getSettleAmount) {
  decodeTerminalList(terminalInfoData);
  // The customer's number and id are moved out of userDetails into the screen.
  return PaymentModesViewController::makePayLater(std::move(allTids), std::move(userDetails.mobileNumber),
                                                  std::move(userDetails.plCustId), std::move(textCompletion),
                                                  totalSettleAmount, std::move(getSettleAmount));
}

std::shared_ptr<PaymentStatusBannerViewController> KassioManager::getRedemptionBannerViewController(
    std::string redemptionId) {
  std::optional<OfferRedemptionDataAPI> api;
  // Without a configured Netlane the service stays empty and the panel is made with none.
  if (auto netlane = networkManager()) api.emplace(std::move(netlane));
  return PaymentStatusBannerViewController::make({.redemptionId = std::move(redemptionId), .api = std::move(api)});
}

std::shared_ptr<OARPaymentOfferRedeemApiVC> KassioManager::getPaymentDetailBannerViewController(
    std::vector<std::string> tidList, std::string mobile, std::string txtAmount, std::string paymentMode,
    std::function<void(double, std::optional<EligibleOffer>)> completion) {
  std::optional<customOfferAPI> api;
  // As above: with no Netlane the strip gets no offer service.
  if (auto netlane = networkManager()) api.emplace(std::move(netlane));
  auto strip = PaymentOfferBannersViewController::make({.tidList = std::move(tidList),
                                                        .mobileNo = std::move(mobile),
                                                        .txtAmount = std::move(txtAmount),
                                                        .paymentMode = std::move(paymentMode),
                                                        .api = std::move(api)});
  // The host hears of a pick first, then the screens observing the notification.
  strip->completion = [completion = std::move(completion)](double payable, bool isSelected,
                                                           std::optional<EligibleOffer> offer) {
    // A missing host completion is skipped; the notification is still posted when a notification
    // center exists. isSelected reaches only the notification.
    if (completion) completion(payable, offer);
    if (auto center = platform::Platform::current().notificationCenter)
      center->post(payableAmountNotification, {},
                   {{"amt", payable}, {"isSelected", isSelected}, {"selectedOffer", std::move(offer)}});
  };
  // Eligibility answers are only broadcast; the host's completion is not called for them.
  strip->eligibleCompletion = [](bool eligible) {
    if (auto center = platform::Platform::current().notificationCenter)
      center->post(isEligibleOfferNotification, {}, {{"isEligibleOffer", eligible}});
  };
  return strip;
}

void KassioManager::decodeTerminalList(std::optional<std::string_view> terminalInfoData) {
  auto& state = KassioState::shared();
  // Absent text is handled as empty text, for the cache check and for decoding alike.
  const std::string_view text = terminalInfoData ? std::string_view(*terminalInfoData) : std::string_view();
  // Every screen factory hands the list over again; the same text gives the same list.
  if (state.terminalListIsDecoded_ && state.terminalListDecoder_.lastDocumentIs(text)) return;
  // Cleared before decoding, so that if decoding does not finish, the next call does not take the
  // old text as already decoded.
  state.terminalListIsDecoded_ = false;
  state.terminalListResponse_.reset();  // the old list's memory goes before the new one is built
  // The flag below is set whatever decode returns, so a text that yields no list is also not
  // decoded again on the next call.
  state.terminalListResponse_ = state.terminalListDecoder_.decode<GetUserTerminalListResponse>(text);
  state.terminalListIsDecoded_ = true;
}

void KassioManager::setTerminalList(std::optional<GetUserTerminalListResponse> list) {
  auto& state = KassioState::shared();
  state.terminalListResponse_ = std::move(list);
  // A list set in code comes from no text, so the flag is cleared and the next decodeTerminalList
  // decodes even a text it saw before.
  state.terminalListIsDecoded_ = false;
}

}  // namespace kassio
