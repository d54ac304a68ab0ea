#include "kassio/terminals/SelectTIDsTableViewManager.h"

#include "kassio/entry/KassioState.h"
#include "kassio/platform/text/Localization.h"

namespace kassio {

using namespace platform;

namespace {

constexpr Color kDefaultGrey{0x86, 0x86, 0x86, 1};

Color accentColor() { return KassioState::shared().appColors.value_or(AppColors{}).accentColor; }

}  // namespace

void SelectTIDsTableViewManager::fill(TIDTVC& cell, const SelectedTerminal& terminal, IndexPath indexPath) {
  const auto& number = terminal.tid.tidNumber;
  cell.lblTIDName->setText("TID: " + number);
  cell.lblAddress->setText(terminal.address);
  cell.setNames({terminal.mid.midName});
  cell.imgSelection->image = Image::named(number == tid ? "imgRadioFilled" : "imgRadioBlank");

  auto& button = *cell.btnSetDefault;
  const bool isDefault = defaults.isDefault(number);
  button.setTitle(localize(isDefault ? "default" : "Set as default"));
  button.titleColor = isDefault ? kDefaultGrey : accentColor();
  button.tag = indexPath.item;
  button.addTarget(buttonTarget, "buttonTapAction", ControlEvent::touchUpInside);
}

void SelectTIDsTableViewManager::didSelect(const SelectedTerminal&, IndexPath indexPath) {
  if (onSelect) onSelect(static_cast<std::size_t>(indexPath.item));
}

}  // namespace kassio
