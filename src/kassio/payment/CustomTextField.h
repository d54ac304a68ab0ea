#pragma once

#include <memory>
#include <string>

#include "kassio/platform/ui/Cell.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/TextField.h"

namespace kassio {

// The module's labelled text field: a bordered box holding a small caption (`textLabel`) over
// the text field (`textFIeld`). Screens style the parts through the outlets; the driver reaches
// them by path ("mobileNoTF.textFIeld").
class CustomTextField final : public platform::Cell {
  KASSIO_CELL(CustomTextField)
 public:
  // Built and loaded, ready to be placed.
  static std::shared_ptr<CustomTextField> make();

  std::string kind() const override { return "customTextField"; }

  KASSIO_OUTLET(platform::Label, textLabel);
  KASSIO_OUTLET(platform::TextField, textFIeld);

 protected:
  void loadView() override;
};

}  // namespace kassio
