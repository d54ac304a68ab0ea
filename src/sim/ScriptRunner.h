#pragma once

#include <istream>
#include <ostream>
#include <utility>

#include "sim/ScriptDriver.h"

namespace kassio::sim {

// Reads a JSON-lines script, runs each command through a ScriptDriver and prints one result
// line per command. Returns the exit status: 0 when every command and expectation held.
class ScriptRunner {
 public:
  explicit ScriptRunner(ScriptDriver::Options options) : options_(std::move(options)) {}
  int run(std::istream& script, std::ostream& results);

 private:
  ScriptDriver::Options options_;
};

}  // namespace kassio::sim
