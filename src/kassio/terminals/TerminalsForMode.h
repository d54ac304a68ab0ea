#pragma once

#include <optional>
#include <string_view>

#include "kassio/entry/PaymentModeType.h"
#include "kassio/platform/foundation/TextViewSet.h"
#include "kassio/terminals/GetUserTerminalListResponse.h"

namespace kassio {

// Which TIDs of a terminal list may take a mode and, when asked, offer a static QR code: the
// answers of terminalsEnabled and terminalsWithStaticQR for many TIDs at once, from one walk that
// copies no TID. A sheet looks up each of its picked terminals here. It views the list's TIDs, so
// the list must outlive it.
class TerminalsForMode {
 public:
  TerminalsForMode(const std::optional<GetUserTerminalListResponse>& list, std::optional<PaymentModeType> mode,
                   bool staticQROnly);

  bool contains(std::string_view tid) const {
    return takesMode_.contains(tid) && (!staticQROnly_ || offersStaticQR_.contains(tid));
  }

 private:
  bool staticQROnly_;
  platform::TextViewSet takesMode_;
  platform::TextViewSet offersStaticQR_;
};

}  // namespace kassio
