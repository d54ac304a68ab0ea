#include "kassio/terminals/DefaultTidLookup.h"

#include <string_view>
#include <unordered_set>

#include "kassio/entry/KassioManager.h"
#include "kassio/terminals/DefaultTidStore.h"

namespace kassio {

DefaultTidLookup::DefaultTidLookup(std::optional<PaymentModeType> mode) : stored_(DefaultTidStore::load()) {
  // Only a terminal stored as some outlet's default can be one: only those need their key.
  std::unordered_set<std::string_view> storedTIDs;
  for (const auto& [key, tid] : stored_) storedTIDs.insert(tid);
  keyOfTID_ = KassioManager::getSelctionHirekeys(mode ? rawValue(*mode) : 0, storedTIDs);
}

bool DefaultTidLookup::isDefault(const std::string& tid) const {
  if (keyOfTID_.empty()) return false;  // nothing stored for the tree's terminals
  const auto key = keyOfTID_.find(tid);
  if (key == keyOfTID_.end() || key->second.empty()) return false;
  const auto found = stored_.find(key->second);
  return found != stored_.end() && found->second == tid;
}

}  // namespace kassio
