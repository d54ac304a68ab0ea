// The sandbox bank's request handler, as its HTTP server calls it: the first byte picks the case,
// the second whether an idempotency key comes with it, the rest is the JSON body. Each input meets
// a fresh bank opened from the demo merchant's seed. Every answer is JSON or a PNG; a body that is
// no request of the case answers 400; a payment request repeated under its key answers as before.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "kassio/platform/json/JsonValue.h"
#include "kassio/transactions/AuthCustome.h"
#include "kassio/transactions/AuthCustomeWire.h"
#include "sandbox/SandboxBank.h"

namespace {

using namespace kassio;

const platform::JsonValue& demoSeed() {
  static const platform::JsonValue seed = [] {
    std::ifstream file(KASSIO_SOURCE_DIR "/fixtures/demo-merchant.json", std::ios::binary);
    const auto fixture = platform::parseJson(std::string(std::istreambuf_iterator<char>(file), {}));
    fuzz::require(fixture && fixture->contains("bank"), "the demo merchant's fixture has a bank");
    return fixture->at("bank");
  }();
  return seed;
}

void requireWellFormed(const sandbox::BankReply& reply) {
  fuzz::require(reply.status >= 200 && reply.status < 600, "an HTTP status");
  if (reply.contentType == pngContentType) {
    fuzz::require(reply.body.size() > 8 && reply.body[1] == 'P' && reply.body[2] == 'N' && reply.body[3] == 'G',
                  "a PNG answer is a PNG");
    return;
  }
  fuzz::require(reply.contentType == jsonContentType, "an answer is JSON or a PNG");
  const std::string_view text(reinterpret_cast<const char*>(reply.body.data()), reply.body.size());
  fuzz::require(platform::parseJson(text).has_value(), "a JSON answer is valid JSON");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto names = authCustomeCaseNames();
  if (size < 2) return 0;
  const std::string_view name = names[data[0] % names.size()];
  const std::string key = data[1] & 1 ? "fuzz-key" : "";
  const auto body = platform::parseJson(std::string_view(reinterpret_cast<const char*>(data + 2), size - 2));
  if (!body) return 0;

  std::string error;
  const platform::Date today{1796965200};  // a fixed day, so an input always meets the same bank
  auto bank = sandbox::SandboxBank::open(demoSeed(), ":memory:", [today] { return today; }, &error);
  fuzz::require(bank != nullptr, "the demo bank opens");

  const auto reply = bank->handle(name, *body, key);
  requireWellFormed(reply);
  const auto request = requestFromWire(name, *body);
  if (!request) {
    fuzz::require(reply.status == 400, "a body that is no request answers 400");
    return 0;
  }
  if (!key.empty() && changesPayments(request->kind))
    fuzz::require(bank->handle(name, *body, key) == reply, "a payment repeated under its key answers as before");
  return 0;
}
