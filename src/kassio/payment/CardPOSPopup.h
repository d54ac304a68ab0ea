#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "kassio/platform/json/JsonField.h"
#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/ImageView.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/StackView.h"

namespace kassio {

// The card reader's prompt: a picture and one instruction ("dip / tap / swipe", then "enter
// PIN"), with a close button.
class CardPOSPopup final : public platform::Screen {
  KASSIO_SCREEN(CardPOSPopup)
 public:
  // `titleData` comes localised by the creator.
  static std::shared_ptr<Self> make(std::string imageName, std::string titleData);

  std::string imageName;
  std::string titleData;
  std::function<void()> completion;  // after the close button has dismissed the popup
  static constexpr auto stateFields = std::make_tuple(platform::jsonField("imageName", &Self::imageName),
                                                      platform::jsonField("titleData", &Self::titleData));

  KASSIO_OUTLET(platform::StackView, containerView);
  KASSIO_OUTLET(platform::Button, btnClose);
  KASSIO_OUTLET(platform::ImageView, ivLogo);
  KASSIO_OUTLET(platform::Label, lblTitle);

  void btnCloseAction();

 protected:
  void loadView() override;
  void viewDidLoad() override;
};

}  // namespace kassio
