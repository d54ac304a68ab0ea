#pragma once

#include <memory>

#include "kassio/platform/ui/Screen.h"
#include "sim/ArgumentReader.h"

namespace kassio::sim {

// The mode-selection screen as KassioManager's two factories make it, from the fixture's values
// overridden by the open command's arguments: `allTids` and `terminalInfoData` (an object, a text
// as it stands, or null) for both; for the pay-later flow also `mobileNumber`, `plCustId`,
// `totalSettleAmount`, and the host's settle amount as the screen's two closures give it:
// `settleText` (its text) and `settleAmount` (its value). `selectedTerminals` as for the TID sheet.
std::shared_ptr<platform::Screen> nimbleportFlowScreen(ArgumentReader& values);
std::shared_ptr<platform::Screen> payLaterFlowScreen(ArgumentReader& values);

// The payments dashboard as KassioManager's two dashboard factories make it: `allTids` and
// `terminalInfoData` as above; the second also takes `filterData` (the outlet tree: an object,
// a text as it stands, or null for none) and `selectedUDID` (default: the fixture's
// `selectedUUID`).
std::shared_ptr<platform::Screen> dashboardScreen(ArgumentReader& values);
std::shared_ptr<platform::Screen> dashboardWithOutletScreen(ArgumentReader& values);

// The payment screen's mode sheet with its inputs: `txnAmount`, `mobileNumber`, `selectedOffer`
// (an eligible offer's JSON, or null) and `isOfferApplied`; the module's terminal list becomes
// `terminalInfoData` as above, and the outlet filter is the fixture's. Its choice is reported as the notification
// "PaymentModesVC.didSelectPaymentMode" with userInfo `mode` (case name), `showTIDSheet`, `tid`
// (null for none) and `isTapOnPhone`.
std::shared_ptr<platform::Screen> paymentModeSheet(ArgumentReader& values);

// The payment screen as the pay-later entry makes it: `allTids` and `terminalInfoData` as above,
// `txnAmount`, `mobileNumber` and `isOfferApplied`.
std::shared_ptr<platform::Screen> paymentScreenFromPayLater(ArgumentReader& values);

// The payment screen's detail screen: `txtAmount`, `txtDesc`, `selectedPaymentMethod` (case name),
// `txtMobileNumber`, `strSelectedTID` (texts), `plCustId`; the selected terminal is the fixture's
// `selectedTid` with its TID replaced by the first of `strSelectedTID`, as the payment screen sets it;
// `selectedTerminals` as above, for its TID sheet.
std::shared_ptr<platform::Screen> paymentDetailScreen(ArgumentReader& values);

}  // namespace kassio::sim
