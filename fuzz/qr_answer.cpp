// The bank's answer to a Bharat QR request: the first byte says whether the call failed and
// whether a body came, the rest is the body. Checked against the same reading done on the
// untyped JSON value.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "kassio/platform/json/JsonValue.h"
#include "kassio/transactions/QRPayResponse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kassio;
  if (size == 0) return 0;
  const bool callFailed = data[0] & 1;
  std::optional<std::vector<std::uint8_t>> body;
  if (!(data[0] & 2)) body.emplace(data + 1, data + size);

  const auto answer = QRPayResponse::fromReply(body, callFailed);
  fuzz::require(answer.data == body, "the answer keeps the body as received");
  if (callFailed || !body || body->empty()) {
    fuzz::require(!answer.success, "a failed call or a missing body shows no QR");
    return 0;
  }
  const auto parsed = platform::parseJson(std::string_view(reinterpret_cast<const char*>(body->data()), body->size()));
  if (!parsed) return 0;  // not JSON (or a number no double holds): an image, or a status the parser skips
  if (!parsed->is_object()) {
    fuzz::require(answer.success, "JSON that is not an object is an image");
    return 0;
  }
  const auto text = [&](const char* key) {
    const auto found = parsed->find(key);
    return found != parsed->end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  fuzz::require(answer.success == (text("status") == "Success"), "a status object succeeds exactly on \"Success\"");
  fuzz::require(answer.errorMsg == text("respMsg"), "the error message is the object's respMsg");
  return 0;
}
