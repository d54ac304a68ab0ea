#pragma once

#include <memory>

#include "kassio/platform/ui/Screen.h"
#include "sim/ArgumentReader.h"

namespace kassio::sim {

// The merchant's ticked terminals, `selectedTerminals`, go to the module state when given (the
// payments dashboard's outlet filter sets them in the host).
void configureSelectedTerminals(ArgumentReader& values);

// The TID sheet, opened as its creators open it: `mode` (a mode's case name), `tid` (preset
// choice), `isFromStaticQR`; `terminalInfoData` (the fixture's terminal list) and
// `selectedTerminals` (the merchant's ticked terminals) go to the module state when given. The chosen TID is posted as "SelectTIDsVC.completion".
std::shared_ptr<platform::Screen> selectTIDsScreen(ArgumentReader& values);

// The dynamic QR screen: `payeeName`, `mobileNumber`, `amount`, `qrBase64`, `desc`,
// `redeemptionId` and `selectedTid` (the fixture's selected terminal, or null for none);
// `selectedTerminals` as for the TID sheet, which it opens.
std::shared_ptr<platform::Screen> qrCodeScreen(ArgumentReader& values);

// The static QR screen of terminal `tidName`; `terminalInfoData` and `selectedTerminals` as for the
// TID sheet, which it opens.
std::shared_ptr<platform::Screen> scanQRCodeScreen(ArgumentReader& values);

}  // namespace kassio::sim
