#include "kassio/paylater/PaymentModesInfoVC.h"

#include "kassio/entry/KassioState.h"
#include "kassio/paylater/BundleImage.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/Elements.h"
#include "kassio/ui/ModuleColors.h"

namespace kassio {

using namespace platform;

namespace {

constexpr double kCardTop = 300;
constexpr double kCardInset = 12;  // a rounded container keeps its children this far in

}  // namespace

std::shared_ptr<PaymentModesInfoVC> PaymentModesInfoVC::make(Inputs inputs) {
  auto screen = makeScreen<Self>(std::move(inputs));
  // The mode-selection screen stays visible, dimmed, above the card.
  screen->modalPresentationStyle = ModalPresentationStyle::overFullScreen;
  return screen;
}

std::optional<PaymentModesInfoVC::Heading> PaymentModesInfoVC::heading(PaymentModeType mode) {
  switch (mode) {
    case PaymentModeType::card: return Heading{"Card Payments", "cardMode"};
    case PaymentModeType::bharatQr: return Heading{"Bharat QR", "bhart"};
    case PaymentModeType::upiCollect: return Heading{"UPI Collect", "upiCollectMode"};
    case PaymentModeType::cash: return Heading{"Cash", "cashMode"};
    case PaymentModeType::smsPay: return Heading{"SMS Pay", "smsPayMode"};
    case PaymentModeType::payLater: return Heading{"Pay Later", "payLaterMode"};
    case PaymentModeType::emi:
    case PaymentModeType::emiPlans:
    case PaymentModeType::tapToPhone: return std::nullopt;
  }
  return std::nullopt;
}

const std::shared_ptr<PaymentModesInfoCollectionViewManager>& PaymentModesInfoVC::collectionViewManager() {
  if (!collectionViewManager_) collectionViewManager_ = std::make_shared<PaymentModesInfoCollectionViewManager>();
  return collectionViewManager_;
}

// A card rising from the foot of a dimmed backdrop: the heading row (icon, title, close), the
// steps, and the page control.
void PaymentModesInfoVC::loadView() {
  setView(makeView({.box = {.size = {390, 844}, .background = Color{0, 0, 0, 0.4}}}));
  auto& card = add(containerView, makeStack({.spacing = 16,
                                             .box = {.origin = {0, kCardTop}, .size = {390, 844 - kCardTop},
                                                     .background = Color::white()}}));
  auto& header = add(headerRow, card, makeStack({.axis = LayoutAxis::horizontal, .spacing = 10}));
  add(paymentModesIcon, header, makeImageView({.box = {.size = {32, 32}}}));
  add(titleLabel, header, makeLabel({.font = Font{"Inter-SemiBold", 16}, .color = palette::text}));
  onTap(add(closeButton, header,
            makeButton({.image = Image::named("imgRedClose").withRenderingMode(ImageRenderingMode::alwaysTemplate),
                        .box = {.size = {32, 32}}})),
        KASSIO_ACTION(closeButtonTapped));
  closeButton->tintColor = palette::text;

  add(collectionView, card, std::make_shared<CollectionView>());
  // One step fills the card's inner width.
  collectionView->frame.size = {390 - 2 * kCardInset, 0};
  add(pageIndicatorView, card, std::make_shared<PageControl>());
  pageIndicatorView->currentPageIndicatorTintColor = Color{0x00, 0x5B, 0xAC, 1};
  pageIndicatorView->pageIndicatorTintColor = Color{0xC5, 0xCD, 0xD6, 1};
}

void PaymentModesInfoVC::viewDidLoad() {
  // The kit's navigation stacks draw no bar, so there is none to hide.
  collectionViewManager()->setUp(collectionView.lock(), pageIndicatorView.lock(), inputs.paymentModeType);
  titleLabel->setText(localize("CARD"));
  containerView->cornerRadius = 20;
  containerView->maskedCorners = minXMinYCorner | maxXMinYCorner;

  // The heading takes the theme's look and the mode's name only when the host set a theme.
  const auto& state = KassioState::shared();
  if (!state.appColors || !state.appFont) return;
  titleLabel->textColor = state.appColors->textColor.primaryColor;
  titleLabel->textAlignment = TextAlignment::center;
  titleLabel->numberOfLines = 1;
  titleLabel->font = state.appFont->interSemiBold(16);
  titleLabel->backgroundColor = Color::clear();
  if (!inputs.paymentModeType) return;
  if (auto modeHeading = heading(*inputs.paymentModeType)) {
    paymentModesIcon->image = bundleImage(modeHeading->icon);
    titleLabel->setText(localize(modeHeading->title));
  }
}

void PaymentModesInfoVC::closeButtonTapped() { dismiss(true); }

}  // namespace kassio
