#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "kassio/banners/DeepLinkConfiguration.h"
#include "kassio/entry/AuthMPosAPI.h"
#include "kassio/entry/DateRange.h"
#include "kassio/entry/MainFilterData.h"
#include "kassio/entry/OrbiAssistantDelegate.h"
#include "kassio/entry/PaymentModeType.h"
#include "kassio/entry/PaymentModesViewLoadableVC.h"
#include "kassio/entry/TerminalEntry.h"
#include "kassio/entry/SelectedTid.h"
#include "kassio/entry/calendarFilterType.h"
#include "kassio/offers/EligibleOffer.h"
#include "kassio/offers/OARPaymentOfferRedeemApiVC.h"
#include "kassio/platform/text/Uuid.h"
#include "kassio/platform/ui/AppColors.h"
#include "kassio/platform/ui/AppFont.h"
#include "kassio/terminals/GetUserTerminalListResponse.h"
#include "kassio/transactions/NetlaneManager.h"

namespace kassio {

class PaymentStatusBannerViewController;
class PaymentModesViewController;
class PaymentVC;
class PaymentDashboardVC;

// The host's door into the module: configuration, the outlet selection and the user's highest
// role. Everything lands in KassioState::shared(). Also the module-state forms of the rules that
// take their inputs as parameters, for screens and services. Static operations only.
class KassioManager {
 public:
  KassioManager() = delete;

  // User-defaults keys the manager writes.
  static constexpr const char* selectedOutletUUIDKey = "paymentFilterSelectedOutletUUID";
  static constexpr const char* userRoleKey = "userRolePayment";
  static constexpr const char* ausRoleKey = "ausRolePayment";

  // set(colors:andFonts:netlane:) — a null manager clears the stored one.
  static void set(platform::AppColors colors, platform::AppFont andFonts, std::shared_ptr<NetlaneManager> netlane);

  // set(authMPosAPI:filterData:_:terminalList:selectedTidList:dateRange:orbiAssistantDelegate:locationSegment:)
  // Stores the service, then the outlet tree (which reruns the role check), then the rest.
  // terminalList and selectedTidList are accepted for the host's sake and not used.
  static void set(std::shared_ptr<AuthMPosAPI> authMPosAPI, MainFilterData filterData,
                  calendarFilterType calendarType, const std::vector<std::string>& terminalList,
                  const std::vector<std::string>& selectedTidList, DateRange dateRange,
                  std::shared_ptr<OrbiAssistantDelegate> orbiAssistantDelegate,
                  std::map<std::string, std::vector<std::string>> locationSegment);

  // set(dbaName:)
  static void set(std::string dbaName);

  // Stores the outlet tree and reruns checkHeighestRole(), whatever the value: the one way the
  // tree is stored.
  static void setFilterData(std::optional<MainFilterData> filterData);

  // The Netlane the host configured, as it is now; services read it at each call.
  static std::shared_ptr<NetlaneManager> networkManager();

  // The host application's link domains, which deep links into it are recognised by.
  static const DeepLinkConfiguration& deepLinkConfiguration();
  static void setDeepLinkConfiguration(DeepLinkConfiguration configuration);

  // Stores the outlet's UUID under selectedOutletUUIDKey and flushes the store at once.
  static void setSelectedUUID(const platform::Uuid& uuid);
  // The stored UUID; a fresh random one on each call while nothing valid is stored (the
  // stored text is left as it is).
  static platform::Uuid getSelectedUUID();

  // setSelectedTID(selectedTid:)
  static void setSelectedTID(SelectedTid selectedTid);

  // selectOutlet(by:) — a copy of the outlet tree with only the first outlet carrying `uuid`
  // selected (with its city, brand, company, MIDs and terminals) and every other flag cleared.
  // The copy becomes filterData; a selected company's name becomes dbaName. Without filterData
  // nothing happens and nothing comes back.
  static std::optional<MainFilterData> selectOutlet(const platform::Uuid& by);
  // What setFilterData(selectOutlet(by)) does, with the stored tree marked where it lies rather
  // than copied out and stored again: the screens' way of following the outlet picker.
  static void applyOutletSelection(const platform::Uuid& by);

  // getSelctionHirekey(tidName:paymentMode:) — "cid>brand>city>outlet>mode" of the last
  // terminal numbered `tidName` in the tree; empty when none or without filterData.
  static std::string getSelctionHirekey(std::string_view tidName, std::int64_t paymentMode);
  // The same key for every terminal of the tree in one walk (terminal number -> key), for
  // screens that need the keys of many terminals.
  static std::unordered_map<std::string, std::string> getSelctionHirekeys(std::int64_t paymentMode);
  // The keys of the terminals numbered in `tids` only (a handful, where the tree holds thousands).
  static std::unordered_map<std::string, std::string> getSelctionHirekeys(
      std::int64_t paymentMode, const std::unordered_set<std::string_view>& tids);

  // getSelctionOutletHirekey(_:) — the key of the selected outlet (the first selected entry at
  // each level); empty when a level has none selected or without filterData.
  static std::string getSelctionOutletHirekey(std::int64_t paymentMode);

  // checkHeighestRole() — counts the roles of the active terminals that the merchant selected
  // and writes the most frequent under userRoleKey ("aus" as "owner") and "aus" or "not found"
  // under ausRoleKey. Ties go to the higher role in roleWords order, then to the role met first.
  static void checkHeighestRole();

  // The text under userRoleKey; empty when absent.
  static std::string storedUserRole();

  // The terminal rules (TerminalListRules.h) on terminalListResponse.
  static std::vector<std::string> terminalsEnabled(std::optional<PaymentModeType> mode);
  static std::vector<std::string> terminalsWithStaticQR();
  static std::string dba(std::string_view forTID);
  static std::unordered_map<std::string, std::string> dbaByTID();

  // getViewControllerWithNimbleportFlow(allTids:terminalInfoData:) — decodes the terminal list and
  // makes the mode-selection screen of the business hub, with the configured authorisation
  // service. Without one the screen is made all the same; its reloads then ask nothing.
  static std::shared_ptr<PaymentModesViewLoadableVC> getViewControllerWithNimbleportFlow(
      std::vector<TerminalEntry> allTids, std::optional<std::string_view> terminalInfoData);

  // Names of the notifications the dashboard posts to ask the host for its transactions and its
  // help pages.
  static constexpr const char* navigateToTransNotification = "NavigateToTrans";
  static constexpr const char* helpAndSupportNavNotification = "helpAndSupportNav";

  // getNewViewControllerFlow(allTids:terminalInfoData:) — decodes the terminal list and makes the
  // payments dashboard of the business hub, with the configured authorisation service and the
  // mini statement; stores `allTids`. Its history and help buttons post the two names above.
  static std::shared_ptr<PaymentDashboardVC> getNewViewControllerFlow(std::vector<TerminalEntry> allTids,
                                                                      std::optional<std::string_view> terminalInfoData);
  // getNewViewControllerFlow1(allTids:terminalInfoData:filterData:selectedUDID:) — as above, and
  // the outlet tree given as JSON text replaces the stored one (a text that is not an outlet tree
  // leaves it as it is); then the outlet `selectedUDID` becomes the selected one.
  static std::shared_ptr<PaymentDashboardVC> getNewViewControllerFlow1(std::vector<TerminalEntry> allTids,
                                                                       std::optional<std::string_view> terminalInfoData,
                                                                       const std::optional<std::string>& filterData,
                                                                       const platform::Uuid& selectedUDID);

  // The customer whose pay-later due is settled (the host's userDetails pair).
  struct PayLaterUserDetails {
    std::string mobileNumber;
    std::string plCustId;
  };
  // getNewViewControllerFromPayLater(allTids:terminalInfoData:txnAmount:mobileNumber:isOfferApplied:)
  // — decodes the terminal list, stores `allTids` and makes the payment screen with the amount
  // and the customer's number handed in; `isOfferApplied` is taken and not used.
  static std::shared_ptr<PaymentVC> getNewViewControllerFromPayLater(std::vector<TerminalEntry> allTids,
                                                                     std::optional<std::string_view> terminalInfoData,
                                                                     std::string txnAmount, std::string mobileNumber,
                                                                     bool isOfferApplied);
  // getViewControllerWithPayLaterFlow(allTids:terminalInfoData:userDetails:totalSettleAmount:
  // textCompletion:getSettleAmount:) — decodes the terminal list and makes the mode-selection
  // screen that settles a pay-later due; `textCompletion` gives the settle amount's text as the
  // host shows it and `getSettleAmount` its value.
  static std::shared_ptr<PaymentModesViewController> getViewControllerWithPayLaterFlow(
      std::vector<TerminalEntry> allTids, std::optional<std::string_view> terminalInfoData,
      PayLaterUserDetails userDetails, double totalSettleAmount, std::function<std::string()> textCompletion,
      std::function<double()> getSettleAmount);

  // Names of the notifications the offer strip made by getPaymentDetailBannerViewController posts.
  // "payableAmount" carries "amt" (double), "isSelected" (bool) and "selectedOffer"
  // (std::optional<EligibleOffer>, empty when no offer is picked); "isEligibleOffer" carries
  // "isEligibleOffer" (bool).
  static constexpr const char* payableAmountNotification = "payableAmount";
  static constexpr const char* isEligibleOfferNotification = "isEligibleOffer";

  // getRedemptionBannerViewController(redemptionId:) — the panel that shows the offer redeemed
  // on a payment. Without a configured Netlane it asks nothing and shows its captions only.
  static std::shared_ptr<PaymentStatusBannerViewController> getRedemptionBannerViewController(
      std::string redemptionId);

  // getPaymentDetailBannerViewController(tidList:mobile:txtAmount:paymentMode:completion:) — the
  // offer strip. Each pick or un-pick calls `completion` (payable amount, the offer or none) and
  // then posts payableAmountNotification; each offer answer posts isEligibleOfferNotification.
  // Without a configured Netlane it asks for no offers and redeems nothing.
  static std::shared_ptr<OARPaymentOfferRedeemApiVC> getPaymentDetailBannerViewController(
      std::vector<std::string> tidList, std::string mobile, std::string txtAmount, std::string paymentMode,
      std::function<void(double, std::optional<EligibleOffer>)> completion);

  // Replaces terminalListResponse with the decoded terminal list; absent text, text that is not
  // JSON and JSON of another shape leave no list.
  // The text last decoded is decoded once: handing the same text over again keeps the list.
  static void decodeTerminalList(std::optional<std::string_view> terminalInfoData);
  // Replaces terminalListResponse with a list built in code.
  static void setTerminalList(std::optional<GetUserTerminalListResponse> list);

 private:
  // Marks the outlet `by` in the stored tree (which must be there) and names its company.
  static void markOutlet(const platform::Uuid& by);
};

}  // namespace kassio
