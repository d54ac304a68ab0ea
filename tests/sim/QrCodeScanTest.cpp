#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>

#include "sim/ScriptDriver.h"

namespace kassio::sim {
namespace {

using Json = nlohmann::ordered_json;

// What zbarimg reads in a picture file: the symbol's text, or empty.
std::string scan(const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("zbarimg --raw -q '" + path + "' 2>/dev/null").c_str(), "r"), pclose);
  if (!pipe) return {};
  std::string text;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe.get())) text += buffer;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// The query of a upi://pay link, percent-decoded.
std::map<std::string, std::string> upiQuery(const std::string& uri) {
  std::map<std::string, std::string> query;
  auto start = uri.find('?');
  if (start == std::string::npos) return query;
  std::string rest = uri.substr(start + 1);
  std::size_t at = 0;
  while (at <= rest.size()) {
    auto end = rest.find('&', at);
    if (end == std::string::npos) end = rest.size();
    auto pair = rest.substr(at, end - at);
    auto equals = pair.find('=');
    std::string value;
    const std::string raw = equals == std::string::npos ? "" : pair.substr(equals + 1);
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '%' && i + 2 < raw.size()) {
        value += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        value += raw[i];
      }
    }
    query[pair.substr(0, equals)] = value;
    at = end + 1;
  }
  return query;
}

// Runs driver commands one after the other, each expected to succeed.
class Commands {
 public:
  Json operator()(const std::string& command) {
    auto result = driver_.run(Json::parse(command), ++line_);
    EXPECT_EQ(result["ok"], true) << command << " -> " << result.dump();
    return result;
  }

 private:
  ScriptDriver driver_;
  int line_ = 0;
};

// The QR screen moved to another terminal shows the bank's new code; the card saved to the
// photo library scans as the bank's payment link for that terminal and amount.
TEST(QrCodeScan, TheSavedCardScansAsTheBanksPaymentLink) {
  Commands run;
  run(R"({"do":"start","fixture":")" KASSIO_SOURCE_DIR R"(/fixtures/demo-merchant.json"})");
  run(R"({"do":"open","factory":"QRCodeVC","args":{"amount":"$250","mobileNumber":"9876543210","desc":"Lunch",
      "selectedTerminals":[
        {"tid":{"tidNumber":"T1001","isSelected":true},"address":"Koregaon Park","mid":{"midName":"M5001","isSelected":true,"tids":[]}},
        {"tid":{"tidNumber":"T1002","isSelected":true},"address":"Baner","mid":{"midName":"M5002","isSelected":true,"tids":[]}}]}})");
  run(R"({"do":"tap","target":"tidButton"})");
  run(R"({"do":"tap","target":"tableView","row":1})");
  run(R"({"do":"tap","target":"btnProceed"})");
  run(R"({"do":"wait","seconds":1})");
  auto dump = run(R"({"do":"dump"})")["result"];
  EXPECT_EQ(dump["elements"]["tidLabel"]["text"], "TID : T1002");
  run(R"({"do":"tap","target":"downloadButton"})");
  run(R"({"do":"wait","seconds":1})");
  auto photos = run(R"({"do":"outbox"})")["result"]["photos"];
  ASSERT_EQ(photos.size(), 1u);

  const auto uri = scan(photos[0]["path"].get<std::string>());
  ASSERT_EQ(uri.rfind("upi://pay?", 0), 0u) << uri;
  auto query = upiQuery(uri);
  EXPECT_EQ(query["pa"], "acmefoods.t1002@kassiobank");
  EXPECT_EQ(query["pn"], "Acme Foods Baner");
  EXPECT_EQ(query["am"], "250.00");
  EXPECT_EQ(query["cu"], "INR");
  EXPECT_EQ(query["tn"], "Lunch");
}

// The static QR screen shows the code the bank prints for the terminal: its saved card scans as
// the terminal's UPI address, for any amount.
TEST(QrCodeScan, TheStaticCardScansAsTheTerminalsAddress) {
  Commands run;
  run(R"({"do":"start","fixture":")" KASSIO_SOURCE_DIR R"(/fixtures/demo-merchant.json"})");
  run(R"({"do":"open","factory":"ScanQRCodeVC","args":{"tidName":"T1001"}})");
  run(R"({"do":"tap","target":"downloadButton"})");
  auto photos = run(R"({"do":"outbox"})")["result"]["photos"];
  ASSERT_EQ(photos.size(), 1u);

  const auto uri = scan(photos[0]["path"].get<std::string>());
  ASSERT_EQ(uri.rfind("upi://pay?", 0), 0u) << uri;
  auto query = upiQuery(uri);
  EXPECT_EQ(query["pa"], "acmefoods.t1001@kassiobank");
  EXPECT_EQ(query["pn"], "Acme Foods");
  EXPECT_EQ(query.count("am"), 0u);
  EXPECT_EQ(query["cu"], "INR");
}

}  // namespace
}  // namespace kassio::sim
