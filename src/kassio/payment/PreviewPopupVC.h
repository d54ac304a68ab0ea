#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kassio/platform/json/JsonField.h"
#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/StackView.h"

namespace kassio {

// A sheet showing a title and a text, such as the message a payment link will carry. Both
// buttons close it: popped when it sits on a navigation stack, dismissed otherwise.
class PreviewPopupVC final : public platform::Screen {
  KASSIO_SCREEN(PreviewPopupVC)
 public:
  struct Inputs {
    std::optional<std::string> vcTitle{};
    std::optional<std::string> descText{};

    static constexpr auto jsonFields = std::make_tuple(platform::jsonField("vcTitle", &Inputs::vcTitle),
                                                       platform::jsonField("descText", &Inputs::descText));
  };
  static std::shared_ptr<Self> make(Inputs inputs);
  static std::shared_ptr<Self> make(std::optional<std::string> title, std::optional<std::string> text) {
    return make({std::move(title), std::move(text)});
  }

  Inputs inputs;

  KASSIO_OUTLET(platform::StackView, containerBgView);
  KASSIO_OUTLET(platform::Label, vcTitleLabel);
  KASSIO_OUTLET(platform::Button, backButton);
  KASSIO_OUTLET(platform::Label, descLabel);
  KASSIO_OUTLET(platform::StackView, buttonBackView);
  KASSIO_OUTLET(platform::Button, goBackButton);

  void backButtonAction() { close(); }
  void goBackButtonAction() { close(); }

 protected:
  void loadView() override;
  void update() override;

 private:
  KASSIO_OUTLET(platform::StackView, headerRow);

  void close();
};

}  // namespace kassio
