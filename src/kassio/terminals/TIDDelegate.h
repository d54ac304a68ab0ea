#pragma once

#include <string>
#include <vector>

#include "kassio/entry/PaymentModeType.h"

namespace kassio {

// Told which terminal the merchant chose in the TID sheet, and for which payment mode.
class TIDDelegate {
 public:
  virtual ~TIDDelegate() = default;
  virtual void didSelectTIDs(const std::vector<std::string>& tids, PaymentModeType mode) = 0;
};

}  // namespace kassio
