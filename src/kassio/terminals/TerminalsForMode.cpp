#include "kassio/terminals/TerminalsForMode.h"

#include "kassio/terminals/TerminalListRules.h"

namespace kassio {

TerminalsForMode::TerminalsForMode(const std::optional<GetUserTerminalListResponse>& list,
                                   std::optional<PaymentModeType> mode, bool staticQROnly)
    : staticQROnly_(staticQROnly) {
  if (!list || !mode) return;
  const std::size_t entries = entryCount(list);
  // Sized once: each rehash would leave its old buckets in the sets' arenas.
  takesMode_.reserve(entries);
  if (staticQROnly) offersStaticQR_.reserve(entries);
  forEachTerminal(list, [&](const std::string& tid, const TerminalInfo& terminal) {
    if (timesEnabled(terminal, *mode) > 0) takesMode_.insert(tid);
    if (staticQROnly && !refusesStaticQR(terminal)) offersStaticQR_.insert(tid);
  });
}

}  // namespace kassio
