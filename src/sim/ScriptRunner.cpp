/*
 * Feeds a JSON-lines script to one ScriptDriver, writes one flushed JSON result per command, and
 * returns 0 only when the driver reports overall success.
 */
#include "sim/ScriptRunner.h"

#include "kassio/platform/json/Json.h"

namespace kassio::sim {

namespace {

bool skipped(const std::string& line) {
  auto first = line.find_first_not_of(" \t\r");
  return first == std::string::npos || line[first] == '#';
}

}  // namespace

int ScriptRunner::run(std::istream& script, std::ostream& results) {
  ScriptDriver driver(options_);
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    // Skipped lines are counted too, so each result cites the line's number in the script.
    ++number;
    if (skipped(line)) continue;
    auto command = platform::parseJson(line);
    auto result = command ? driver.run(*command, number) : driver.malformed("not a JSON line", number);
    results << platform::writeJson(result) << '\n' << std::flush;
  }
  return driver.succeeded() ? 0 : 1;
}

}  // namespace kassio::sim
