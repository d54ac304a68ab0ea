#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

namespace kassio::platform {

// A named broadcast: the sender's `object` and a dictionary of extra values.
struct Notification {
  std::string name;
  std::any object;
  std::map<std::string, std::any> userInfo;
};

// A payload value when it holds a T; none otherwise.
template <class T>
std::optional<T> anyAs(const std::any& value) {
  if (const auto* held = std::any_cast<T>(&value)) return *held;
  return std::nullopt;
}

// The userInfo value under `key` when it holds a T; none when it is missing or of another type.
template <class T>
std::optional<T> userInfoAs(const Notification& note, const std::string& key) {
  auto found = note.userInfo.find(key);
  return found == note.userInfo.end() ? std::nullopt : anyAs<T>(found->second);
}

}  // namespace kassio::platform
