#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kassio/entry/SelectedTerminal.h"
#include "kassio/platform/ui/ActionTarget.h"
#include "kassio/platform/ui/ListAdapter.h"
#include "kassio/terminals/DefaultTidLookup.h"
#include "kassio/terminals/TIDTVC.h"

namespace kassio {

// What a row of the TID sheet shows of its terminal (a picked terminal also carries its MID's
// whole TID list, which a row does not need to copy).
struct SelectTIDsRow {
  std::string tid;
  std::string address;
  std::string midName;

  static std::vector<SelectTIDsRow> of(const std::vector<SelectedTerminal>& terminals);
};

// The TID sheet's rows: one TIDTVC per terminal, its radio filled when it is the chosen one and
// its default button telling whether it is the default of its outlet for the mode.
class SelectTIDsTableViewManager final : public platform::ListAdapter<SelectTIDsRow, TIDTVC> {
 public:
  std::string tid;  // the chosen TID
  DefaultTidLookup defaults;  // the defaults of the sheet's mode, read on load and after each change
  // Where a row's default button sends "buttonTapAction", with the row as the button's tag.
  std::weak_ptr<platform::ActionTarget> buttonTarget;
  std::function<void(std::size_t)> onSelect;

 protected:
  void fill(TIDTVC& cell, const SelectTIDsRow& row, platform::IndexPath indexPath) override;
  void didSelect(const SelectTIDsRow& row, platform::IndexPath indexPath) override;
};

}  // namespace kassio
