#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kassio/payment/CustomTextField.h"
#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/StackView.h"
#include "kassio/platform/ui/TextField.h"

namespace kassio {

// The bottom sheet that asks for the customer's mobile number. "Submit" passes on a number of
// at least ten characters starting with 6, 7, 8 or 9 after the sheet has gone; any other keeps
// the sheet open under an error dialog.
class MobileNumberPopupVC final : public platform::Screen, public platform::TextFieldDelegate {
  KASSIO_SCREEN(MobileNumberPopupVC)
 public:
  static std::shared_ptr<Self> make();

  // Run after the sheet has gone: the accepted number, or the back action.
  std::function<void(std::string)> completion;
  std::function<void()> closeCompletion;

  KASSIO_OUTLET(platform::StackView, containerView);
  KASSIO_OUTLET(platform::Label, titlelabel);
  KASSIO_OUTLET(CustomTextField, mobileNoTF);
  KASSIO_OUTLET(platform::Button, submitBtn);

  void submitBtnAction();
  void backBtnAction();

  // At most ten characters; leaving the field makes "Submit" look active unless it is empty.
  bool shouldChangeCharacters(platform::TextField& field, platform::Utf16Range range,
                              const std::string& replacement) override;
  void textFieldDidEndEditing(platform::TextField& field, platform::DidEndEditingReason reason) override;

 protected:
  void loadView() override;
  void viewDidLoad() override;
  void update() override;

 private:
  KASSIO_OUTLET(platform::StackView, headerRow);
  KASSIO_OUTLET(platform::Button, backBtn);

  bool submitLooksActive_ = false;
};

}  // namespace kassio
