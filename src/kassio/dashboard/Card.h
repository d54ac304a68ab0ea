#pragma once

#include <string>
#include <tuple>

#include "kassio/platform/json/JsonField.h"

namespace kassio {

// A card as the payment-mode sheet's records name it; kept for hosts that decode it.
struct Card {
  std::string name;
  static constexpr auto jsonFields = std::make_tuple(platform::jsonField("name", &Card::name));
};

}  // namespace kassio
