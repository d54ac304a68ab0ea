// The driver's script reader: the input is a JSON-lines script run by a fresh driver. Every line
// that is not blank or a comment answers with exactly one result line, a JSON object with "ok";
// a failed line names its line number; the run succeeds exactly when every line did. Commands that
// read or write files named in the script (a start's fixture file, shot, html) are left out, so
// the fuzzer never touches the disk outside the driver's own temporary folders; so are waits
// longer than ten minutes, since a wait runs every timer due in it (a repeating one included) and
// a wait of years would only measure how long that takes.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "kassio/platform/json/JsonValue.h"
#include "sim/ScriptRunner.h"

namespace {

using namespace kassio;

// A script of more lines says nothing new and only runs longer.
constexpr int maxLines = 24;

bool isCommentOrBlank(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  return first == std::string::npos || line[first] == '#';
}

constexpr double longestWait = 600;

bool leftOut(const platform::JsonValue& command) {
  if (!command.is_object()) return false;
  const auto name = command.find("do");
  const bool writes = name != command.end() && (*name == "shot" || *name == "html");
  const auto seconds = command.find("seconds");
  const bool longWait = name != command.end() && *name == "wait" && seconds != command.end() &&
                        seconds->is_number() && !(seconds->get<double>() <= longestWait);
  return writes || longWait || command.contains("fixture");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
  std::string script, line;
  std::vector<int> commandLines;  // the script's numbers of the lines that answer
  int number = 0;
  while (number < maxLines && std::getline(input, line)) {
    if (const auto command = platform::parseJson(line); command && leftOut(*command)) continue;
    script += line + '\n';
    ++number;
    if (!isCommentOrBlank(line)) commandLines.push_back(number);
  }

  std::istringstream fed(script);
  std::ostringstream results;
  const int status = sim::ScriptRunner({}).run(fed, results);

  std::istringstream answers(results.str());
  std::size_t answered = 0;
  bool allOk = true;
  while (std::getline(answers, line)) {
    fuzz::require(answered < commandLines.size(), "no more result lines than commands");
    const auto result = platform::parseJson(line);
    fuzz::require(result && result->is_object() && result->contains("ok") && result->at("ok").is_boolean(),
                  "a result line is an object with ok");
    if (!result->at("ok").get<bool>()) {
      allOk = false;
      fuzz::require(result->value("line", 0) == commandLines[answered], "a failed line names its line number");
    }
    ++answered;
  }
  fuzz::require(answered == commandLines.size(), "one result line per command");
  fuzz::require((status == 0) == allOk, "the run succeeds exactly when every line did");
  return 0;
}
