#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kassio/entry/PaymentModeType.h"
#include "kassio/payment/CustomTextField.h"
#include "kassio/platform/json/JsonField.h"
#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/ImageView.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/StackView.h"
#include "kassio/platform/ui/TextField.h"

namespace kassio {

// The bottom sheet in which the merchant confirms a payment before it is sent: cash collected,
// an SMS payment link to the customer's number (which can still be corrected here), or a card
// payment on the card reader or by tap on phone. It sends nothing itself: each button closes the
// sheet and then calls its closure.
class CashAndSmsPayPopupVC final : public platform::Screen, public platform::TextFieldDelegate {
  KASSIO_SCREEN(CashAndSmsPayPopupVC)
 public:
  struct Inputs {
    std::string mobileNo{};
    std::string selectedTid{};
    std::optional<PaymentModeType> selectedPaymentMethod{};
    bool isTapOnPhone = false;  // card mode: tap on phone instead of the card reader

    static constexpr auto jsonFields = std::make_tuple(
        platform::jsonField("mobileNo", &Inputs::mobileNo), platform::jsonField("selectedTid", &Inputs::selectedTid),
        platform::jsonField("selectedPaymentMethod", &Inputs::selectedPaymentMethod),
        platform::jsonField("isTapOnPhone", &Inputs::isTapOnPhone));
  };
  static std::shared_ptr<Self> make(Inputs inputs);
  static std::shared_ptr<Self> make(std::string mobileNo, std::string selectedTid,
                                    std::optional<PaymentModeType> selectedPaymentMethod);

  Inputs inputs;
  // Run after the sheet has gone. Confirm hands over the mobile field's text in SMS-pay mode and
  // the empty text in every other mode.
  std::function<void(std::string)> completion;
  std::function<void()> closeCompletion;
  std::function<void()> tidCompletion;

  KASSIO_OUTLET(platform::StackView, containerView);
  KASSIO_OUTLET(platform::Label, titleLbl);
  KASSIO_OUTLET(platform::Button, tidBtn);
  KASSIO_OUTLET(platform::ImageView, cashReceivedIcon);
  KASSIO_OUTLET(platform::Label, subtitleLbl);
  KASSIO_OUTLET(CustomTextField, mobileNoTF);
  KASSIO_OUTLET(platform::Button, confirmBtn);

  void confirmBtnAction();
  void backBtnAction();
  void tidSelectionAction();

  // The mobile field: at most ten characters; leaving it in SMS-pay mode sets the confirm
  // button's look from the number's length.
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

  bool isSmsPay() const { return inputs.selectedPaymentMethod == PaymentModeType::smsPay; }
  void updateModeTexts();
  void dismissThen(std::function<void()> action);

  bool confirmLooksActive_ = true;
};

}  // namespace kassio
