/*
 * Builds a synthetic merchant chain deterministically from two counts, so the same sizes always
 * give the same text. generateMerchant walks the terminals in order, putting each run of
 * terminalsPerOutlet into one outlet and each fifty outlets into one city. In that single pass it
 * fills the terminal list, the outlet tree, the tid list and the segment map. The small helpers
 * supply zero-padded numbers, outlet UUIDs and each terminal's full record. fixture() later
 * re-reads the stored text and tids to add a bank seed for the script driver.
 */
#include "MerchantGenerator.h"

#include <cstdio>

namespace kassio::bench {

namespace {

using Json = nlohmann::ordered_json;

// Pads n with zeros to at least width digits after the prefix: ("T", 100005, 6) gives "T100005"
// and ("City ", 2, 3) gives "City 002"; a number wider than width is written in full.
std::string numbered(const char* prefix, std::size_t n, int width) {
  char text[64];
  std::snprintf(text, sizeof text, "%s%0*zu", prefix, width, n);
  return text;
}

// A version-4 UUID whose last group numbers the outlet.
std::string outletUuid(std::size_t outlet) {
  char text[64];
  // Only the low 48 bits fit the twelve hex digits of the last group, so outlet 26 gives
  // 6F1C2A4E-7B3D-4C5A-9E8F-00000000001A.
  std::snprintf(text, sizeof text, "6F1C2A4E-7B3D-4C5A-9E8F-%012zX", static_cast<std::size_t>(outlet & 0xFFFFFFFFFFFFu));
  return text;
}

// Fifty outlets to a city, the cities one after another.
std::string cityOf(std::size_t outlet) { return numbered("City ", outlet / 50, 3); }

// The values cycle on the terminal index or the outlet: indexes 0, 5, 10… are managers, indexes 7,
// 15, 23… are Pending, even indexes settle UPI instantly, zones run 00–39 by outlet, and pin codes
// repeat every 900 outlets.
Json terminalInfo(const std::string& tid, std::size_t index, std::size_t outlet) {
  const std::string mid = numbered("M", outlet, 6);
  const std::string role = index % 5 == 0 ? "manager" : "owner";
  return {
      {"city", cityOf(outlet)},
      {"location", numbered("Market ", outlet, 5)},
      {"address", "Shop " + std::to_string(index) + ", Main Road, " + cityOf(outlet)},
      {"mid", mid},
      {"cid", "C9001"},
      {"dba", numbered("Acme Foods ", outlet, 5)},
      {"companyName", "Acme Foods"},
      {"accountNumber", "XXXXXXXX" + numbered("", index % 10000, 4)},
      {"role", role},
      {"tidStatus", "Active"},
      {"bankProduct",
       {{"insta", true}, {"jumbo", false}, {"le", false}, {"business_CreditCards", false},
        {"instantUpiSettlement", index % 2 == 0}, {"BANK_EMI", false}}},
      {"segments", {"retail-food", numbered("zone-", outlet % 40, 2)}},
      {"pinCode", std::to_string(411000 + outlet % 900)},
      {"roleStatus", index % 8 == 7 ? "Pending" : "Active"},
      {"moduleConsents", {{"OAR", true}, {"V2P", true}, {"MAC", false}, {"trindlify", false}}},
      {"tid", tid},
      {"payments",
       {{"cards", {{{"status", "Active"}, {"providerId", 11}, {"userName", "acme-" + tid}, {"providerName", "Kassio POS"}}}},
        {"smsPay", {{"status", "Active"}, {"providerName", "Kassio Links"}, {"providerId", 21}}},
        {"cash", {{"status", "Active"}}},
        {"upi", {{"status", "Active"}, {"providerName", "Kassio UPI"}, {"providerId", 31}}},
        {"qr",
         {{"status", "Active"},
          {"providerName", "Kassio Bharat QR"},
          {"providerId", 41},
          {"digitalStaticQRPath", "https://cdn.kassio.example/static-qr/" + tid + ".png"},
          {"staticQRStatus", 1},
          {"rupayPan", numbered("61000200", index, 8)},
          {"masterPassPan", numbered("51000200", index, 8)},
          {"mpan", numbered("41000200", index, 8)}}},
        {"payLater", {{"status", "Active"}}}}},
  };
}

}  // namespace

// With the default of four, terminal i = 9 belongs to outlet 9 / 4 = 2 and gets tid T100009.
GeneratedMerchant generateMerchant(std::size_t terminals, std::size_t terminalsPerOutlet) {
  GeneratedMerchant merchant;
  merchant.allTids = Json::array();
  merchant.locationSegment = Json::object();
  Json terminalInfoList = Json::array();
  Json cities = Json::array();
  Json* city = nullptr;
  Json* outletMids = nullptr;
  std::string currentCity;
  for (std::size_t i = 0; i < terminals; ++i) {
    const std::size_t outlet = i / terminalsPerOutlet;
    const std::string tid = numbered("T", 100000 + i, 6);
    merchant.tids.push_back(tid);
    const Json info = terminalInfo(tid, i, outlet);
    terminalInfoList.push_back(Json{{tid, info}});
    merchant.allTids.push_back({{"tid", tid}, {"roleStatus", info["roleStatus"]}, {"tidStatus", "Active"}});
    merchant.locationSegment[tid] = info["segments"];

    if (i % terminalsPerOutlet == 0) {
      if (cityOf(outlet) != currentCity || !city) {
        currentCity = cityOf(outlet);
        // Only outlet 0's city, outlet, MID and terminals start selected; everything after it is
        // unselected.
        cities.push_back({{"cityName", currentCity}, {"isSelected", outlet == 0}, {"outlates", Json::array()}});
        city = &cities.back();
      }
      const bool first = outlet == 0;
      (*city)["outlates"].push_back({{"outlatesName", info["dba"]},
                                     {"uuid", outletUuid(outlet)},
                                     {"address", info["address"]},
                                     {"isSelected", first},
                                     {"mids", {{{"midName", info["mid"]}, {"isSelected", first}, {"tids", Json::array()}}}}});
      outletMids = &(*city)["outlates"].back()["mids"][0]["tids"];
    }
    outletMids->push_back({{"tidNumber", tid}, {"isSelected", outlet == 0}});
  }
  // Each entry of terminalInfo is a one-key object mapping the tid to its record, not a flat
  // record.
  merchant.terminalList =
      Json{{"status", "Success"}, {"respMessage", "Terminal list fetched"}, {"statusCode", "S101"},
           {"terminalInfo", std::move(terminalInfoList)}}
          .dump();
  Json tree{{"cids",
             {{{"cidName", "Acme Foods"},
               {"isSelected", true},
               {"brandList", {{{"brandName", "Acme Foods"}, {"isSelected", true}, {"cities", std::move(cities)}}}}}}}};
  // Dumped before the loop below, so this text keeps only outlet 0 picked.
  merchant.outletTree = tree.dump();
  // Only the MIDs' isSelected flags change; the city, outlet and tid flags stay as they were
  // built.
  for (auto& city : tree["cids"][0]["brandList"][0]["cities"])
    for (auto& outlet : city["outlates"])
      for (auto& mid : outlet["mids"]) mid["isSelected"] = true;
  merchant.outletTreeAllPicked = tree.dump();
  return merchant;
}

// The bank's MID is derived from the tid by dropping the T, so T100003 becomes M100003, unlike the
// outlet-numbered M000000 in the terminal records. With no tids, the selected tid is an empty
// string.
Json GeneratedMerchant::fixture() const {
  Json terminals = Json::array();
  for (const auto& tid : tids)
    terminals.push_back({{"tid", tid},
                         {"mid", "M" + tid.substr(1)},
                         {"area", "Main Road"},
                         {"payeeName", "Acme Foods"},
                         {"vpa", "acme." + tid + "@kassiobank"},
                         {"enabled", {"card", "bharatQr", "upiCollect", "cash", "smsPay", "payLater", "insta"}}});
  return {
      {"dbaName", "Acme Foods"},
      {"selectedUUID", outletUuid(0)},
      {"selectedTid", {{"tid", tids.empty() ? "" : tids.front()}, {"companyName", "Acme Foods"}, {"tidCity", cityOf(0)}}},
      {"allTids", allTids},
      {"locationSegment", locationSegment},
      {"terminalInfoData", Json::parse(terminalList)},
      {"filterData", Json::parse(outletTree)},
      {"bank",
       {{"timeZone", "Asia/Kolkata"},
        {"terminals", std::move(terminals)},
        {"customers", Json::array()},
        {"payLaterLimitForNewCustomers", "2000.00"},
        {"loyalty", Json::array()},
        {"offers", Json::array()},
        {"banners", Json::array()},
        {"transactions", Json::array()}}},
  };
}

}  // namespace kassio::bench
