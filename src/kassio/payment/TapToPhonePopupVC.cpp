/*
 * Runs the tap-on-phone popup as a timed sequence on the platform run loop. viewDidLoad formats
 * the amount, starts the ring animation and a repeating one-second timer. timerAction counts
 * counter down to zero, then swaps to the processing animation and schedules one delayed call of
 * apiCompletion. The timer block and the delayed task hold the screen only weakly, so releasing
 * the popup early stops the timer on its next tick and skips the callback.
 */
#include "kassio/payment/TapToPhonePopupVC.h"

#include <cstdio>

#include "kassio/dashboard/NumberExtensions.h"
#include "kassio/payment/PopupLook.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/text/DecimalReading.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/Elements.h"

namespace kassio {

using namespace platform;

namespace {

constexpr Color kCaption{0x78, 0x72, 0x72, 1};
// Seconds between the countdown reaching zero and apiCompletion being called.
constexpr TimeInterval kProcessingTime = 2;

}  // namespace

std::shared_ptr<TapToPhonePopupVC> TapToPhonePopupVC::make(std::string amount) {
  auto popup = std::make_shared<Self>();
  popup->amount = std::move(amount);
  return popup;
}

// A white card at the foot of a dimmed backdrop: the total, the animation, the countdown, the
// instruction and the cancel button.
void TapToPhonePopupVC::loadView() {
  setView(makeView({.box = {.size = {390, 844}, .background = popup::backdrop}}));
  // The card starts at 304 and is 540 tall, so it ends at the 844-point bottom of the backdrop.
  auto& card = add(vwTopView, makeStack({.spacing = 12, .box = {.origin = {0, 304}, .size = {390, 540},
                                                                .background = Color::white(), .cornerRadius = 30}}));
  add(lblTotal, card, makeLabel({.font = Font{"Lato-Bold", 18}, .color = popup::darkText,
                                 .alignment = TextAlignment::center}));
  add(lblTotalAmount, card, makeLabel({.font = Font{"Lato-Bold", 24}, .color = popup::green,
                                       .alignment = TextAlignment::center}));
  // The area both animations go into. playInAnimationArea places a 200-wide player at x 95,
  // leaving 95 on each side of the 390-wide card.
  add(vwAnimation, card, makeView({.box = {.size = {0, 200}}}));
  add(lblTime, card, makeLabel({.font = Font{"Lato-Regular", 16}, .color = kCaption, .alignment = TextAlignment::center}));
  add(lblDetail, card, makeLabel({.font = Font{"Lato-Bold", 18}, .color = popup::darkText, .lines = 0,
                                  .alignment = TextAlignment::center}));
  onTap(add(btnCancel, card, makeButton({.font = Font{"Lato-Bold", 16}, .titleColor = popup::green,
                                         .box = {.size = {0, 48}, .background = Color::white(), .cornerRadius = 8,
                                                 .border = popup::green, .borderWidth = 1}})),
        KASSIO_ACTION(btnCancelClicked));
}

void TapToPhonePopupVC::viewDidLoad() {
  // Cleared first so an amount that does not read as a decimal leaves the label blank. "12.5" is
  // formatted with "$" and 2 fraction digits, all parts in the same bold font.
  lblTotalAmount->setText("");
  if (auto value = readDecimal(amount)) {
    const Font font{"Lato-Bold", 24};
    lblTotalAmount->setAttributedText(toCurrencyString(*value, "$", {font, font, font}, 2));
  }
  popup::applySheetLook(*vwTopView, 30, popup::sheetShadow());
  animationView1 = playInAnimationArea("tap_card_ring_anim_new");
  btnCancel->userInteractionEnabled = false;  // the payment cannot be called off from here
  lblTotal->setText(localize("Total"));
  lblDetail->setText(localize("Tap the card on the back of the device"));
  btnCancel->setTitle(localize("Cancel"));

  // Any earlier timer is invalidated so two timers never tick the same counter. The label shows
  // the starting value before the first tick.
  counter = 3;
  if (timer_) timer_->invalidate();
  lblTime->setText("00:03");
  // The weak capture keeps the timer from holding the screen alive, and the timer invalidates
  // itself once the screen is gone.
  timer_ = Platform::current().runLoop->scheduledTimer(1, true, [weak = weak_from_this()](Timer& timer) {
    auto screen = std::static_pointer_cast<Self>(weak.lock());
    if (!screen) return timer.invalidate();
    screen->timerAction();
  });
}

std::shared_ptr<AnimationView> TapToPhonePopupVC::playInAnimationArea(const std::string& name) {
  auto player = AnimationView::named(name);
  applyBox(*player, {.origin = {95, 0}, .size = {200, 200}});
  player->loopMode = AnimationLoopMode::loop;
  vwAnimation->addSubview(player);
  player->play();
  return player;
}

// Decrements before checking. From 3 the ticks show 00:02 and 00:01, and the third tick reaches 0,
// so processing begins three seconds after viewDidLoad.
void TapToPhonePopupVC::timerAction() {
  --counter;
  if (counter > 0) {
    char text[16];
    // %02d pads to two digits, so 2 becomes "00:02".
    std::snprintf(text, sizeof text, "00:%02d", counter);
    return lblTime->setText(text);
  }
  if (timer_) timer_->invalidate();
  // Dropped after invalidation so the screen no longer holds the finished timer.
  timer_.reset();
  lblTime->hidden = true;
  lblDetail->setText(localize("Processing the payment"));
  // The ring is stopped and removed so the processing animation plays alone in the same area.
  if (animationView1) {
    animationView1->stop();
    animationView1->removeFromSuperview();
  }
  animationView2 = playInAnimationArea("payment_processing");
  Platform::current().runLoop->asyncAfter(kProcessingTime, [weak = weak_from_this()] {
    auto screen = std::static_pointer_cast<Self>(weak.lock());
    // Skipped when the screen was released or no apiCompletion was set.
    if (screen && screen->apiCompletion) screen->apiCompletion();
  });
}

void TapToPhonePopupVC::btnCancelClicked() {}

}  // namespace kassio
