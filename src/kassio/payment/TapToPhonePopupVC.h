#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "kassio/platform/foundation/RunLoop.h"
#include "kassio/platform/json/JsonField.h"
#include "kassio/platform/ui/AnimationView.h"
#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/StackView.h"

namespace kassio {

// Tap on phone: the total, a three-second countdown while a ring invites the customer to tap the
// card on the back of the device, then the processing animation; two seconds later it hands back
// to the payment screen, which sends the card request and later dismisses the popup.
class TapToPhonePopupVC final : public platform::Screen {
  KASSIO_SCREEN(TapToPhonePopupVC)
 public:
  static std::shared_ptr<Self> make(std::string amount);

  std::string amount;  // the total as text
  int counter = 0;     // seconds left
  std::function<void()> apiCompletion;
  static constexpr auto stateFields =
      std::make_tuple(platform::jsonField("amount", &Self::amount), platform::jsonField("counter", &Self::counter));

  KASSIO_OUTLET(platform::StackView, vwTopView);
  KASSIO_OUTLET(platform::Label, lblTotal);
  KASSIO_OUTLET(platform::Label, lblTotalAmount);
  KASSIO_OUTLET(platform::View, vwAnimation);
  KASSIO_OUTLET(platform::Label, lblTime);
  KASSIO_OUTLET(platform::Label, lblDetail);
  KASSIO_OUTLET(platform::Button, btnCancel);
  std::shared_ptr<platform::AnimationView> animationView1;  // the ring, while counting down
  std::shared_ptr<platform::AnimationView> animationView2;  // processing

  void timerAction();
  void btnCancelClicked();

 protected:
  void loadView() override;
  void viewDidLoad() override;

 private:
  std::shared_ptr<platform::AnimationView> playInAnimationArea(const std::string& name);

  std::shared_ptr<platform::Timer> timer_;
};

}  // namespace kassio
