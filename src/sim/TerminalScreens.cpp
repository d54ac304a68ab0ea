/*
 * Builds the terminal screens (the TID sheet, the dynamic QR screen and the static QR screen) from
 * script arguments. Each builder first reads its own inputs. It then writes the terminal list and
 * the ticked terminals into module state, and only after that checks the reader with ok(). Failed
 * reads are therefore noticed once, after every argument has been read, and a null screen is
 * returned. The module state is written before the screen is made, so the screen's creator finds
 * it in place.
 */
#include "sim/TerminalScreens.h"

#include "kassio/entry/KassioManager.h"
#include "kassio/entry/KassioState.h"
#include "kassio/platform/foundation/NotificationCenter.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/terminals/QRCodeVC.h"
#include "kassio/terminals/ScanQRCodeVC.h"
#include "kassio/terminals/SelectTIDsVC.h"

namespace kassio::sim {

namespace {

using Json = nlohmann::ordered_json;

// What the screen's creator finds in the module: the terminal list a factory decoded from
// `terminalInfoData` (an object, or a text as it stands), and the ticked `selectedTerminals`.
void configureTerminals(ArgumentReader& values) {
  // An absent key leaves the module's list untouched, while an explicit null reaches the decoder
  // as no text at all.
  if (values.present("terminalInfoData")) {
    const Json& list = values.raw("terminalInfoData");
    if (list.is_null())
      KassioManager::decodeTerminalList(std::nullopt);
    else
      KassioManager::decodeTerminalList(list.is_string() ? list.get<std::string>() : list.dump());
  }
  configureSelectedTerminals(values);
}

}  // namespace

void configureSelectedTerminals(ArgumentReader& values) {
  if (!values.present("selectedTerminals")) return;
  // The state is replaced only when the list decodes, so a malformed value keeps the previous
  // selection.
  auto terminals = values.record<std::vector<SelectedTerminal>>("selectedTerminals", "a list of selected terminals");
  if (terminals) KassioState::shared().selectedTerminals = std::move(*terminals);
}

std::shared_ptr<platform::Screen> selectTIDsScreen(ArgumentReader& values) {
  SelectTIDsVC::Inputs inputs;
  if (auto mode = values.optionalText("mode")) {
    // An unknown case name leaves mode empty and is flagged as a mismatch; a missing key keeps the
    // Inputs default.
    inputs.mode = paymentModeTypeNamed(*mode);
    if (!inputs.mode) values.mismatch("mode", "a payment mode's case name");
  }
  // This is assigned only when the key is given, so the Inputs default stands otherwise.
  if (values.has("isFromStaticQR")) inputs.isFromStaticQR = values.boolean("isFromStaticQR");
  inputs.tid = values.text("tid");
  configureTerminals(values);
  if (!values.ok()) return nullptr;
  // The completion resolves Platform::current() when it is called, so the post reaches whichever
  // platform is installed when the sheet completes.
  inputs.completion = [](const std::string& tid) {
    platform::Platform::current().notificationCenter->post("SelectTIDsVC.completion", tid);
  };
  return SelectTIDsVC::make(std::move(inputs));
}

std::shared_ptr<platform::Screen> qrCodeScreen(ArgumentReader& values) {
  QRCodeVC::Inputs inputs{.payeeName = values.text("payeeName"),
                          .mobileNumber = values.text("mobileNumber"),
                          .amount = values.text("amount"),
                          .qrBase64 = values.text("qrBase64"),
                          .desc = values.text("desc"),
                          .redeemptionId = values.text("redeemptionId")};
  // This is assigned only when the key exists; otherwise the Inputs default stands.
  if (values.has("selectedTid")) inputs.selectedTid = values.record<SelectedTid>("selectedTid", "a selected terminal");
  configureTerminals(values);
  if (!values.ok()) return nullptr;
  return QRCodeVC::make(std::move(inputs));
}

std::shared_ptr<platform::Screen> scanQRCodeScreen(ArgumentReader& values) {
  auto tid = values.text("tidName");
  configureTerminals(values);
  if (!values.ok()) return nullptr;
  return ScanQRCodeVC::instantiate(std::move(tid));
}

}  // namespace kassio::sim
