/*
 * Lays out one contact row as a stack holding a name label over a phones label. The phones label
 * has its line limit set to 0 because it is given one phone number per line. Callers fill the row
 * through the two public outlets.
 */
#pragma once

#include "kassio/platform/ui/Cell.h"
#include "kassio/platform/ui/Elements.h"

namespace kassio::host {

// One contact in the picker: the given name over the phone numbers.
class ContactPickerCell final : public platform::Cell {
  KASSIO_CELL(ContactPickerCell)
 public:
  KASSIO_OUTLET(platform::Label, nameLabel);
  KASSIO_OUTLET(platform::Label, phonesLabel);

 protected:
  void loadView() override {
    auto& row = add(rowStack, platform::makeStack({.spacing = 2, .box = {.size = {358, 0}}}));
    add(nameLabel, row, platform::makeLabel({.font = platform::Font{"Inter-SemiBold", 16}}));
    add(phonesLabel, row, platform::makeLabel({.font = platform::Font{"Inter-Regular", 14},
                                               .color = platform::Color{0x5C, 0x63, 0x58, 1},
                                               .lines = 0}));
  }

 private:
  // The stack stays private; from outside, only the two labels are reached.
  KASSIO_OUTLET(platform::StackView, rowStack);
};

}  // namespace kassio::host
