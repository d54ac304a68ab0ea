#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kassio::bench {

// A merchant chain of any size, as the host hands it to the module: terminals in outlets (four
// to an outlet by default) in cities of one brand and company. Every terminal takes every
// payment mode and a static QR code; one in eight is pending for the user, one in five is run
// by a manager, the rest by the owner. The same size always gives the same text.
struct GeneratedMerchant {
  std::vector<std::string> tids;
  std::string terminalList;  // the terminal list as the host sends it (terminalInfoData)
  std::string outletTree;    // the Filtora outlet tree, the first outlet selected
  std::string outletTreeAllPicked;  // the same tree with every MID ticked (the merchant picked all)
  nlohmann::ordered_json allTids;
  nlohmann::ordered_json locationSegment;
  // A fixture for the script driver and the sandbox bank: the above and the bank's seed.
  nlohmann::ordered_json fixture() const;
};

GeneratedMerchant generateMerchant(std::size_t terminals, std::size_t terminalsPerOutlet = 4);

}  // namespace kassio::bench
