/*
 * Reads the nested outlet filter tree (companies, brands, cities, outlets, MIDs, TIDs) into what
 * the dashboard shows. collect walks the tree three times: once for the trading name, once to
 * count the picked terminals and once to fill both lists, writing over the terminals it was
 * handed. selectedOutlet instead follows company and outlet flags and ignores MID and TID flags.
 * tidSummary turns a list of TID numbers into the header's two-grey text.
 */
#include "kassio/dashboard/OutletFilterSelection.h"

#include "kassio/platform/text/Localization.h"

namespace kassio {

using namespace platform;

namespace {

constexpr Color kSummaryCaption{0x6B, 0x72, 0x80, 1};
constexpr Color kSummaryValue{0x11, 0x18, 0x27, 1};

// Calls visit(outlet, mid, tid) for every picked terminal: all of a ticked MID's, and the
// ticked ones of any other.
template <class Visit>
void forEachPicked(const MainFilterData& tree, Visit visit) {
  // Both passes of collect use this walk, so the count always equals the number of terminals
  // written.
  for (const auto& company : tree.cids)
    for (const auto& brand : company.brandList)
      for (const auto& city : brand.cities)
        for (const auto& outlet : city.outlates)
          for (const auto& mid : outlet.mids)
            for (const auto& tid : mid.tids)
              if (mid.isSelected || tid.isSelected) visit(outlet, mid, tid);
}

}  // namespace

OutletFilterSelection OutletFilterSelection::collect(const std::optional<MainFilterData>& filterData,
                                                     std::vector<SelectedTerminal> reuse) {
  OutletFilterSelection picked;
  if (!filterData) return picked;
  // Each ticked MID overwrites the name, so the last one in tree order wins; with no ticked MID
  // dbaName stays absent.
  for (const auto& company : filterData->cids)
    for (const auto& brand : company.brandList)
      for (const auto& city : brand.cities)
        for (const auto& outlet : city.outlates)
          for (const auto& mid : outlet.mids)
            if (mid.isSelected) picked.dbaName = company.cidName;
  // Counted first: a chain picks tens of thousands, and each terminal carries its MID's list.
  std::size_t count = 0;
  forEachPicked(*filterData, [&](const auto&, const auto&, const auto&) { ++count; });
  picked.tidNumbers.reserve(count);
  picked.terminals = std::move(reuse);
  // Surplus reused terminals are dropped so the result holds exactly `count`; e.g. 10 reused and 4
  // picked keeps the first 4 to be overwritten.
  if (picked.terminals.size() > count) picked.terminals.erase(picked.terminals.begin() + count, picked.terminals.end());
  picked.terminals.reserve(count);
  std::size_t written = 0;
  forEachPicked(*filterData, [&](const MainOutlates& outlet, const MainMID& mid, const MainTID& tid) {
    picked.tidNumbers.push_back(tid.tidNumber);
    // Slots past the reused ones are appended; earlier ones are assigned field by field so their
    // buffers are kept.
    if (written == picked.terminals.size()) {
      picked.terminals.push_back({.tid = tid, .address = outlet.address, .mid = mid});
    } else {
      auto& terminal = picked.terminals[written];
      terminal.tid = tid;
      terminal.address = outlet.address;
      terminal.mid = mid;
    }
    ++written;
  });
  return picked;
}

std::optional<OutletFilterSelection::Outlet> OutletFilterSelection::selectedOutlet(
    const std::optional<MainFilterData>& filterData) {
  if (!filterData) return std::nullopt;
  for (const auto& company : filterData->cids) {
    // Only the first selected company is read; any later selected one is never reached.
    if (!company.isSelected) continue;
    Outlet chosen{.companyName = company.cidName, .outletTitle = std::nullopt, .outletTids = {}};
    for (const auto& brand : company.brandList)
      for (const auto& city : brand.cities)
        for (const auto& outlet : city.outlates) {
          if (!outlet.isSelected) continue;
          // Each selected outlet overwrites the title, so the last one in tree order names the
          // button, while TIDs gather from all of them.
          chosen.outletTitle = outlet.outlatesName + " ";
          for (const auto& mid : outlet.mids)
            for (const auto& tid : mid.tids) chosen.outletTids.push_back(tid.tidNumber);
        }
    // A selected company without a selected outlet still returns its name, with no title and no
    // TIDs.
    return chosen;
  }
  return std::nullopt;
}

AttributedString OutletFilterSelection::tidSummary(const std::vector<std::string>& tids) {
  // An empty list still gives two runs: the caption and an empty value.
  AttributedString summary{{TextRun{"Tids: ", std::nullopt, kSummaryCaption},
                            TextRun{tids.empty() ? std::string() : tids[0], std::nullopt, kSummaryValue}}};
  if (tids.size() >= 2) {
    summary.runs.push_back(TextRun{" | ", std::nullopt, kSummaryCaption});
    summary.runs.push_back(TextRun{tids[1], std::nullopt, kSummaryValue});
  }
  // Example: five TIDs give "Tids: A | B | +3 more"; three give "+1 more".
  if (tids.size() >= 3) {
    summary.runs.push_back(TextRun{" | ", std::nullopt, kSummaryCaption});
    summary.runs.push_back(
        TextRun{"+" + std::to_string(tids.size() - 2) + " " + localize("more"), std::nullopt, kSummaryValue});
  }
  return summary;
}

}  // namespace kassio
