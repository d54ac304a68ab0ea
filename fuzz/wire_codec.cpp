// A request as the wire carries it: the first byte picks the case, the rest is the JSON body. A
// request read from a body is written to a body that reads back as the same request, through its
// text too, and goes to its case's path.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "kassio/platform/json/JsonValue.h"
#include "kassio/transactions/AuthCustome.h"
#include "kassio/transactions/AuthCustomeWire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kassio;
  static const auto names = authCustomeCaseNames();
  if (size == 0) return 0;
  const std::string_view name = names[data[0] % names.size()];
  const auto body = platform::parseJson(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  if (!body) return 0;

  std::string error;
  const auto request = requestFromWire(name, *body, &error);
  if (!request) {
    fuzz::require(!error.empty(), "a refused request says why");
    return 0;
  }
  fuzz::require(request->caseName() == name, "the request is of the case named");
  fuzz::require(request->args.size() == wireMembers(request->kind).size(), "one value per member of the case");
  fuzz::require(wirePath(request->kind) == std::string(wirePathPrefix) + std::string(name), "the case's path");

  const auto written = wireBody(*request);
  fuzz::require(requestFromWire(name, written) == request, "a written body reads back as the same request");
  const auto sent = platform::parseJson(platform::writeJson(written));
  fuzz::require(sent && requestFromWire(name, *sent) == request, "the body's text reads back as the same request");
  return 0;
}
