// Every record the module decodes from JSON: the first byte picks the record type from the module's
// list of decodable records, the rest is the JSON text. A record that decodes encodes to JSON that
// decodes back to the same encoding, but for the list identifiers a mini-statement transaction
// makes afresh on every decode.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "kassio/platform/json/JsonValue.h"
#include "sim/RecordTable.h"

namespace {

using Json = kassio::sim::RecordTable::Json;

// A transaction's "uuid" is made for the dashboard's list on each decode, never read back.
Json withoutListIdentifiers(Json encoded, const std::string& name) {
  if (name == "TransactionParam") encoded.erase("uuid");
  if (name == "MiniStatementResponse" && encoded.contains("transactionParams"))
    for (auto& transaction : encoded["transactionParams"]) transaction.erase("uuid");
  return encoded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kassio;
  static const sim::RecordTable& table = sim::RecordTable::module();
  static const auto names = table.names();
  if (size == 0) return 0;
  const std::string& name = names[data[0] % names.size()];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  const auto encoded = table.decode(name, text);
  if (!encoded) return 0;
  const std::string written = platform::writeJson(*encoded);
  const auto again = table.decode(name, written);
  fuzz::require(again.has_value(), "an encoded record decodes");
  fuzz::require(withoutListIdentifiers(*again, name) == withoutListIdentifiers(*encoded, name),
                "an encoded record decodes to the same record");
  return 0;
}
