#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kassio/entry/MainFilterData.h"
#include "kassio/entry/SelectedTerminal.h"
#include "kassio/platform/ui/AttributedString.h"

namespace kassio {

// What the merchant picked in the outlet filter, as the payments dashboard and the payment
// screen read it.
struct OutletFilterSelection {
  // The numbers of the terminals picked: every TID of a ticked MID, and the TIDs ticked one by
  // one under a MID that is not. (A ticked MID's own terminals count too: leaving them out left
  // an outlet chosen whole with no terminal to show figures for.)
  std::vector<std::string> tidNumbers;
  // Every terminal picked, all of a ticked MID's or the ones ticked singly, with the outlet's
  // address and the MID.
  std::vector<SelectedTerminal> terminals;
  // The company of the last ticked MID: the merchant's trading name.
  std::optional<std::string> dbaName;

  // `reuse` is the list of picked terminals this selection replaces: its terminals are written
  // over in place, so the strings and TID lists they already hold keep their memory instead of a
  // chain's tens of thousands being freed and allocated again on every screen load.
  static OutletFilterSelection collect(const std::optional<MainFilterData>& filterData,
                                       std::vector<SelectedTerminal> reuse = {});

  // The first selected company's name, its last selected outlet's name (followed by one space,
  // as the filter button shows it) and every TID of its selected outlets, whatever their own
  // flags say; none without a selected company.
  struct Outlet {
    std::string companyName;
    std::optional<std::string> outletTitle;
    std::vector<std::string> outletTids;
  };
  static std::optional<Outlet> selectedOutlet(const std::optional<MainFilterData>& filterData);

  // "Tids: " then the first two TIDs and "+N more" for the rest, in the summary's two greys.
  static platform::AttributedString tidSummary(const std::vector<std::string>& tids);
};

}  // namespace kassio
