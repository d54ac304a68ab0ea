#include "kassio/terminals/FilterCVC.h"

#include "kassio/platform/ui/Elements.h"

namespace kassio {

using namespace platform;

// One line of small grey text; the tag is as wide as the renderer lays that line out.
void FilterCVC::loadView() {
  frame.size.height = height;
  add(lblName, makeLabel({.font = Font{"Inter-Regular", 11}, .color = Color{0x5C, 0x63, 0x58, 1},
                          .box = {.origin = {2.5, 4}}}));
}

}  // namespace kassio
