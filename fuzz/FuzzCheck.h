#pragma once

#include <cstdio>
#include <cstdlib>

namespace kassio::fuzz {

// A property the code under fuzzing must keep. A breach is a finding: reported and stopped like a
// sanitizer's, so libFuzzer saves the input that broke it.
inline void require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property broken: %s\n", property);
  std::abort();
}

}  // namespace kassio::fuzz
