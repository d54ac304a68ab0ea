/*
 * Turns the chosen terminals into rows and fills each TIDTVC. A row's radio follows tid, and its
 * default button reads defaults and carries the row index as its tag for buttonTarget. A row tap
 * passes the index to onSelect.
 */
#include "kassio/terminals/SelectTIDsTableViewManager.h"

#include "kassio/entry/KassioState.h"
#include "kassio/platform/text/Localization.h"

namespace kassio {

using namespace platform;

namespace {

// Title colour of the button on a row that already is the default.
constexpr Color kDefaultGrey{0x86, 0x86, 0x86, 1};

// Without stored app colours, the accent of a default-built AppColors is used.
Color accentColor() { return KassioState::shared().appColors.value_or(AppColors{}).accentColor; }

}  // namespace

std::vector<SelectTIDsRow> SelectTIDsRow::of(const std::vector<SelectedTerminal>& terminals) {
  std::vector<SelectTIDsRow> rows;
  rows.reserve(terminals.size());
  for (const auto& terminal : terminals) rows.push_back({terminal.tid.tidNumber, terminal.address, terminal.mid.midName});
  return rows;
}

void SelectTIDsTableViewManager::fill(TIDTVC& cell, const SelectTIDsRow& row, IndexPath indexPath) {
  const auto& number = row.tid;
  cell.lblTIDName->setText("TID: " + number);
  cell.lblAddress->setText(row.address);
  cell.setNames({row.midName});
  cell.imgSelection->image = Image::named(number == tid ? "imgRadioFilled" : "imgRadioBlank");

  auto& button = *cell.btnSetDefault;
  const bool isDefault = defaults.isDefault(number);
  button.setTitle(localize(isDefault ? "default" : "Set as default"));
  button.titleColor = isDefault ? kDefaultGrey : accentColor();
  // The owner looks the terminal up by this index, so the rows must stay in the owner's list
  // order.
  button.tag = indexPath.item;
  button.addTarget(buttonTarget, "buttonTapAction", ControlEvent::touchUpInside);
}

void SelectTIDsTableViewManager::didSelect(const SelectTIDsRow&, IndexPath indexPath) {
  // Without a handler, a tap is ignored.
  if (onSelect) onSelect(static_cast<std::size_t>(indexPath.item));
}

}  // namespace kassio
