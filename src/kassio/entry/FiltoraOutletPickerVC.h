#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "kassio/entry/MainFilterData.h"
#include "kassio/platform/json/JsonField.h"
#include "kassio/platform/text/Uuid.h"
#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/StackView.h"

namespace kassio {

// The outlet picker over the outlet tree: every outlet by name, the current one marked.
// Choosing one and applying hands its identifier to `didDismiss` once the picker has gone; the
// close button leaves without a choice.
class FiltoraOutletPickerVC final : public platform::Screen {
  KASSIO_SCREEN(FiltoraOutletPickerVC)
 public:
  struct Outlet {
    std::string name;
    platform::Uuid uuid;
  };
  static std::shared_ptr<Self> make(const MainFilterData& tree, platform::Uuid selected,
                                    std::function<void(platform::Uuid)> didDismiss);

  std::vector<Outlet> outlets;  // in the tree's order
  std::string selectedUUID;     // the outlet marked
  static constexpr auto stateFields = std::make_tuple(platform::jsonField("selectedUUID", &Self::selectedUUID));

  KASSIO_OUTLET(platform::StackView, headerRow);
  KASSIO_OUTLET(platform::Label, titleLabel);
  KASSIO_OUTLET(platform::Button, closeButton);
  KASSIO_OUTLET(platform::StackView, outletList);
  KASSIO_OUTLET(platform::Button, applyButton);

  void outletTapped(platform::View* sender);
  void applyTapped();
  void closeTapped();
  // Marks the outlet with this identifier and applies it; false when the tree has no such outlet.
  bool choose(const platform::Uuid& uuid);

 protected:
  void loadView() override;
  void viewDidLoad() override;
  void update() override;

 private:
  void leave(std::function<void()> then);

  std::function<void(platform::Uuid)> didDismiss_;
  std::vector<std::shared_ptr<platform::Button>> rows_;
};

}  // namespace kassio
