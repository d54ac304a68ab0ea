/*
 * Gives the process its one KassioState, created on first use, and lists the numbers of the
 * selected terminals.
 */
#include "kassio/entry/KassioState.h"

namespace kassio {

std::vector<std::string> KassioState::selectedTidNumbers() const {
  std::vector<std::string> numbers;
  for (const auto& terminal : selectedTerminals) numbers.push_back(terminal.tid.tidNumber);
  return numbers;
}

KassioState& KassioState::shared() {
  static KassioState state;
  return state;
}

}  // namespace kassio
