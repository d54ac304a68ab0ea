/*
 * Adds the dot images to the page indicator's JSON description.
 */
#include "kassio/ui/CSPageControl.h"

#include "kassio/platform/ui/Button.h"

namespace kassio {

void CSPageControl::describe(nlohmann::ordered_json& out) const {
  PageControl::describe(out);
  // The image keys follow the base keys, since ordered_json keeps insertion order.
  out["selectedImage"] = platform::imageJson(selectedImage);
  out["unselectedImage"] = platform::imageJson(unselectedImage);
}

}  // namespace kassio
