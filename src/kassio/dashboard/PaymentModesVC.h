#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "kassio/dashboard/PaymentModeEligibility.h"
#include "kassio/dashboard/paymentModeDelegate.h"
#include "kassio/offers/EligibleOffer.h"
#include "kassio/platform/json/JsonField.h"
#include "kassio/platform/ui/ActionBinding.h"
#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/StackView.h"

namespace kassio {

// The sheet the payment screen shows after Collect: the total payable and the six modes, of which
// only those the selected outlet's terminals take (and an applied offer allows) can be chosen.
// A choice dismisses the sheet and goes to `payDelegate`; a mode that cannot be chosen says so
// over the sheet. Which modes are open is fixed when the sheet loads.
// The six eligibility flags are the sheet's own (`isCashEligible`, …), all false until it loads.
class PaymentModesVC final : public platform::Screen, public PaymentModeEligibility {
  KASSIO_SCREEN(PaymentModesVC)
 public:
  struct Inputs {
    std::string txnAmount{};     // as the payment screen formats it ("%.02f" with decimals)
    std::string mobileNumber{};  // kept for the creator; the sheet does not read it
    std::optional<EligibleOffer> selectedOffer{};
    bool isOfferApplied = false;
    static constexpr auto jsonFields = std::make_tuple(
        platform::jsonField("txnAmount", &Inputs::txnAmount), platform::jsonField("mobileNumber", &Inputs::mobileNumber),
        platform::jsonField("selectedOffer", &Inputs::selectedOffer),
        platform::jsonField("isOfferApplied", &Inputs::isOfferApplied));
  };
  static std::shared_ptr<Self> make(Inputs inputs);

  Inputs inputs;
  std::weak_ptr<paymentModeDelegate> payDelegate;
  static constexpr auto stateFields = std::make_tuple(
      platform::jsonField("isCashEligible", &Self::isCashEligible),
      platform::jsonField("isCardEligible", &Self::isCardEligible),
      platform::jsonField("isLinkPayEligible", &Self::isLinkPayEligible),
      platform::jsonField("isScanPayEligible", &Self::isScanPayEligible),
      platform::jsonField("isPayLaterEligible", &Self::isPayLaterEligible),
      platform::jsonField("isTapOnPhoneEligible", &Self::isTapOnPhoneEligible));

  KASSIO_OUTLET(platform::StackView, viewTop);
  KASSIO_OUTLET(platform::Label, lblTotalPayableStatic);
  KASSIO_OUTLET(platform::Label, lblTotal);
  KASSIO_OUTLET(platform::Button, btnClose);
  KASSIO_OUTLET(platform::Label, lblSelectPaymentModeStatic);
  KASSIO_OUTLET(platform::Label, lblFavouriteStatic);
  KASSIO_OUTLET(platform::Label, viewOthers);
  KASSIO_OUTLET(platform::StackView, viewScanPay);
  KASSIO_OUTLET(platform::Button, btnScanPay);
  KASSIO_OUTLET(platform::Label, lblScanPay);
  KASSIO_OUTLET(platform::StackView, viewLinkPay);
  KASSIO_OUTLET(platform::Button, btnLinkPay);
  KASSIO_OUTLET(platform::Label, lblLinkPay);
  KASSIO_OUTLET(platform::StackView, viewTapOnPhone);
  KASSIO_OUTLET(platform::Button, btnTapOnPhone);
  KASSIO_OUTLET(platform::Label, lblTapOnPhone);
  KASSIO_OUTLET(platform::StackView, viewCard);
  KASSIO_OUTLET(platform::Button, btnCard);
  KASSIO_OUTLET(platform::Label, lblCard);
  KASSIO_OUTLET(platform::StackView, viewPayLater);
  KASSIO_OUTLET(platform::Button, btnPayLater);
  KASSIO_OUTLET(platform::Label, lblPayLater);
  KASSIO_OUTLET(platform::StackView, viewCash);
  KASSIO_OUTLET(platform::Button, btnCash);
  KASSIO_OUTLET(platform::Label, lblCash);

  void onCloseClicked();
  void onScanClicked();
  void onLinkPayClicked();
  void onTapOnPhoneClicked();
  void onCardClicked();
  void onPayLaterClicked();
  void onCashClicked();

 protected:
  void loadView() override;
  void viewDidLoad() override;
  void update() override;

 private:
  KASSIO_OUTLET(platform::StackView, favouriteRow);
  KASSIO_OUTLET(platform::StackView, otherRow);

  void addMode(platform::Outlet<platform::StackView>& tile, platform::Outlet<platform::Button>& button,
               platform::Outlet<platform::Label>& label, const char* icon, platform::ActionBinding<Self> action,
               platform::View& row);
  void handOver(PaymentModeType mode, bool isTapOnPhone = false);
  void showNotAvailable();
};

}  // namespace kassio
