// The outlet tree a host hands the payments dashboard, as JSON, and the selection the dashboard
// and the payment screen read from it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "kassio/dashboard/OutletFilterSelection.h"
#include "kassio/entry/MainFilterData.h"
#include "kassio/platform/json/Json.h"

namespace {

using namespace kassio;

// Counts every TID by walking company, brand, city, outlet and MID in turn. An empty list at any
// level adds zero. The selection checks below use this count as their upper bound.
std::size_t terminalCount(const MainFilterData& tree) {
  std::size_t count = 0;
  for (const auto& company : tree.cids)
    for (const auto& brand : company.brandList)
      for (const auto& city : brand.cities)
        for (const auto& outlet : city.outlates)
          for (const auto& mid : outlet.mids) count += mid.tids.size();
  return count;
}

}  // namespace

// The input is raw JSON text. Text that does not decode as a MainFilterData is not a finding and
// returns at once.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto tree = platform::decodeJson<MainFilterData>(text);
  if (!tree) return 0;
  // The comparison is made through the optionals, so the check needs the re-decode to succeed as
  // well as to match.
  fuzz::require(platform::decodeJson<MainFilterData>(platform::encodeJson(*tree)) == tree,
                "an outlet tree encodes to the same tree");

  // collect and selectedOutlet are handed the optional itself, not the unwrapped tree.
  const auto picked = OutletFilterSelection::collect(tree);
  fuzz::require(picked.tidNumbers.size() == picked.terminals.size(), "one terminal for each TID picked");
  fuzz::require(picked.tidNumbers.size() <= terminalCount(*tree), "no more TIDs picked than the tree holds");
  // terminals and tidNumbers are parallel lists: entry i of one belongs to entry i of the other.
  for (std::size_t i = 0; i < picked.terminals.size(); ++i)
    fuzz::require(picked.terminals[i].tid.tidNumber == picked.tidNumbers[i], "terminals in the order of their TIDs");

  if (const auto outlet = OutletFilterSelection::selectedOutlet(tree)) {
    bool named = false;
    // The loop does not stop early; named turns true once any selected company's cidName equals
    // the outlet's companyName.
    for (const auto& company : tree->cids) named = named || (company.isSelected && company.cidName == outlet->companyName);
    fuzz::require(named, "the selected outlet's company is a selected company");
    fuzz::require(outlet->outletTids.size() <= terminalCount(*tree), "no more outlet TIDs than the tree holds");
  }
  return 0;
}
