#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kassio/entry/AuthMPosAPI.h"
#include "kassio/entry/PaymentFlowType.h"
#include "kassio/entry/PaymentModeType.h"
#include "kassio/entry/PaymentModesViewLoadableVC.h"
#include "kassio/entry/TerminalEntry.h"
#include "kassio/platform/foundation/RunLoop.h"
#include "kassio/platform/json/JsonField.h"
#include "kassio/platform/ui/Button.h"
#include "kassio/platform/ui/ImageView.h"
#include "kassio/platform/ui/Label.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/ScrollView.h"
#include "kassio/platform/ui/StackView.h"
#include "kassio/ui/PaymentModeButton.h"

namespace kassio {

// The screen on which the merchant picks how the customer pays: one tile per mode, enabled by
// what the terminal-authorisation service says the terminal accepts. In the business hub a tap
// opens the mode's payment details at once; while settling a pay-later due the merchant picks a
// mode and confirms with the collect button, once the settle amount passes its checks. Before a
// mode opens, the user's access to the selected terminal is checked.
class PaymentModesViewController final : public platform::Screen, public PaymentModesViewLoadableVC {
  KASSIO_SCREEN(PaymentModesViewController)
 public:
  struct Inputs {
    std::optional<PaymentFlowType> paymentFlowType{};
    std::shared_ptr<AuthMPosAPI> api{};  // business hub only
    std::optional<std::vector<TerminalEntry>> allTids{};
    // Settling a pay-later due.
    std::string mobileNumber{};
    std::string plCustId{};
    double totalSettleAmount = 0;
    std::function<double()> getSettleAmount = [] { return 0.0; };
    std::function<std::string()> getText = [] { return std::string(); };

    static constexpr auto jsonFields =
        std::make_tuple(platform::jsonField("paymentFlowType", &Inputs::paymentFlowType),
                        platform::jsonField("allTids", &Inputs::allTids),
                        platform::jsonField("mobileNumber", &Inputs::mobileNumber),
                        platform::jsonField("plCustId", &Inputs::plCustId),
                        platform::jsonField("totalSettleAmount", &Inputs::totalSettleAmount));
  };
  static std::shared_ptr<Self> make(Inputs inputs) { return platform::makeScreen<Self>(std::move(inputs)); }
  static std::shared_ptr<Self> makeNimbleport(std::shared_ptr<AuthMPosAPI> api, std::vector<TerminalEntry> allTids);
  static std::shared_ptr<Self> makePayLater(std::vector<TerminalEntry> allTids, std::string mobileNumber,
                                            std::string plCustId, std::function<std::string()> getText,
                                            double totalSettleAmount, std::function<double()> getSettleAmount);

  Inputs inputs;
  std::shared_ptr<platform::Timer> timer;  // the deep tap's one-second wait
  // The mode picked while settling; its tile is outlined and the collect button turns blue.
  std::optional<PaymentModeType> currentSelectedPaymentModeForPayLater;
  static constexpr auto stateFields = std::make_tuple(
      platform::jsonField("currentSelectedPaymentModeForPayLater", &Self::currentSelectedPaymentModeForPayLater));

  // PaymentModesViewLoadableVC. reloadData asks for the modes of the first terminal given (the
  // empty TID when none); the loader flag and the dates are not used and the completion is never
  // called. navigateToPaymentModeDetail taps a tile one second later, by the host's own codes.
  void reloadData(bool isShowLoader, const std::vector<std::string>& forTIDs, const DateRange& dateRange,
                  std::function<void()> didFinishReloading) override;
  void navigateToPaymentModeDetail(int paymentMode, int type) override;

  KASSIO_OUTLET(platform::ScrollView, scrollView);
  KASSIO_OUTLET(platform::Label, titleLabel);
  KASSIO_OUTLET(platform::View, cardView);
  KASSIO_OUTLET(PaymentModeButton, cardButton);
  KASSIO_OUTLET(platform::Button, cardInfoButton);
  KASSIO_OUTLET(platform::Label, cardLabel);
  KASSIO_OUTLET(platform::ImageView, cardDotImageView);
  KASSIO_OUTLET(platform::View, bharatQrView);
  KASSIO_OUTLET(PaymentModeButton, bharatQrButton);
  KASSIO_OUTLET(platform::Button, bharatQrInfoButton);
  KASSIO_OUTLET(platform::Label, bharatQrLabel);
  KASSIO_OUTLET(platform::ImageView, bharatQrDotImageView);
  KASSIO_OUTLET(platform::View, upiCollectView);
  KASSIO_OUTLET(PaymentModeButton, upiCollectButton);
  KASSIO_OUTLET(platform::Button, upiCollectInfoButton);
  KASSIO_OUTLET(platform::Label, upiCollectLabel);
  KASSIO_OUTLET(platform::ImageView, upiCollectDotImageView);
  KASSIO_OUTLET(platform::View, cashView);
  KASSIO_OUTLET(PaymentModeButton, cashButton);
  KASSIO_OUTLET(platform::Button, cashInfoButton);
  KASSIO_OUTLET(platform::Label, cashLabel);
  KASSIO_OUTLET(platform::ImageView, cashDotImageView);
  KASSIO_OUTLET(platform::View, smsPayView);
  KASSIO_OUTLET(PaymentModeButton, smsPayButton);
  KASSIO_OUTLET(platform::Button, smsPayInfoButton);
  KASSIO_OUTLET(platform::Label, smsPayLabel);
  KASSIO_OUTLET(platform::ImageView, smsPayDotImageView);
  KASSIO_OUTLET(platform::View, payLaterView);
  KASSIO_OUTLET(PaymentModeButton, payLaterButton);
  KASSIO_OUTLET(platform::Button, payLaterInfoButton);
  KASSIO_OUTLET(platform::Label, payLaterLabel);
  KASSIO_OUTLET(platform::ImageView, payLaterDotImageView);
  KASSIO_OUTLET(platform::View, emiView);
  KASSIO_OUTLET(PaymentModeButton, emiButton);
  KASSIO_OUTLET(platform::Button, collectPaymentButton);

  void paymentModeButtonTapped(platform::View* sender);
  void infoButtonTapped(platform::View* sender);
  void collectPaymentButtonTapped();

  // The settle checks in their order; the first failing one's message, none when all pass.
  static std::optional<std::string> settleRule(double settleAmount, const std::string& settleText,
                                               double totalSettleAmount, std::optional<PaymentModeType> mode);

 protected:
  void loadView() override;
  void viewDidLoad() override;
  void update() override;

 private:
  // One tile's elements, in the order the tiles stand.
  struct Tile {
    PaymentModeType mode;
    platform::Outlet<platform::View>* view;
    platform::Outlet<PaymentModeButton>* button;
    platform::Outlet<platform::Button>* infoButton;
    platform::Outlet<platform::Label>* label;
    platform::Outlet<platform::ImageView>* dot;
  };
  std::vector<Tile> tiles();
  void addTile(const Tile& tile, platform::View& parent, const char* icon);
  PaymentModeButton* buttonFor(PaymentModeType mode);

  void didReceiveModes(const std::optional<AuthMPosData>& answer);
  void openMode(PaymentModeButton& button);
  void openDetails(PaymentModeType mode);
  void firePendingDeepTap(int paymentMode, int type);
};

}  // namespace kassio
