/*
 * Loads a named animation from a JSON file, either in the folder given or in the resource
 * directory's "animations". The name must stay inside the folder, the file is parsed without
 * exceptions, and each frame string becomes a named image. Any failed check gives no animation
 * rather than part of one.
 */
#include "host/BundleAnimationPlayer.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "kassio/platform/foundation/ResourceDirectory.h"

namespace kassio::host {

BundleAnimationPlayer::BundleAnimationPlayer(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::optional<platform::Animation> BundleAnimationPlayer::animationNamed(const std::string& name) {
  // A name is a file name in the folder, never a path out of it.
  if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.starts_with(".")) return std::nullopt;
  // With no folder given, the resource directory is looked up again on every call.
  const auto folder = directory_.empty() ? platform::ResourceDirectory::find() / "animations" : directory_;
  std::ifstream file(folder / (name + ".json"));
  if (!file) return std::nullopt;
  // Parsing with exceptions off gives a discarded value on bad JSON, which then fails the object
  // check below.
  const auto json = nlohmann::json::parse(file, nullptr, false);
  if (!json.is_object() || !json.contains("frames") || !json["frames"].is_array()) return std::nullopt;
  platform::Animation animation;
  // A missing frameDuration defaults to 0.1. A present one must be a number above zero, so 0,
  // negatives and NaN all reject the file.
  const auto duration = json.value("frameDuration", nlohmann::json(0.1));
  if (!duration.is_number() || !(duration.get<double>() > 0)) return std::nullopt;
  animation.frameDuration = duration.get<double>();
  // One frame that is not a string rejects the whole file, not just that frame.
  for (const auto& frame : json["frames"]) {
    if (!frame.is_string()) return std::nullopt;
    animation.frames.push_back(platform::Image::named(frame.get<std::string>()));
  }
  if (animation.frames.empty()) return std::nullopt;
  return animation;
}

}  // namespace kassio::host
