#include "kassio/terminals/DefaultTidLookup.h"

#include "kassio/entry/KassioManager.h"
#include "kassio/terminals/DefaultTidStore.h"

namespace kassio {

DefaultTidLookup::DefaultTidLookup(std::optional<PaymentModeType> mode)
    : keyOfTID_(KassioManager::getSelctionHirekeys(mode ? rawValue(*mode) : 0)), stored_(DefaultTidStore::load()) {}

bool DefaultTidLookup::isDefault(const std::string& tid) const {
  const auto key = keyOfTID_.find(tid);
  if (key == keyOfTID_.end() || key->second.empty()) return false;
  const auto found = stored_.find(key->second);
  return found != stored_.end() && found->second == tid;
}

}  // namespace kassio
