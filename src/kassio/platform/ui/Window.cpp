/*
 * Keeps the window's root screen and the field being edited. Swapping the root ends editing and
 * runs disappearance and appearance passes. The keyboard notifications are posted only when
 * editing starts or stops.
 */
#include "kassio/platform/ui/Window.h"

#include "kassio/platform/foundation/NotificationCenter.h"
#include "kassio/platform/foundation/Platform.h"

namespace kassio::platform {

Window::~Window() {
  if (root_) root_->window_.reset();
}

void Window::setRootScreen(std::shared_ptr<Screen> screen) {
  if (screen == root_) return;
  endEditing();
  if (root_) {
    root_->beginAppearance(false, false);
    root_->endAppearance();
    root_->window_.reset();
  }
  root_ = std::move(screen);
  if (root_) {
    // The new root is linked before its appearance pass, so it can reach its window during that
    // pass.
    root_->window_ = weak_from_this();
    root_->beginAppearance(true, false);
    root_->endAppearance();
  }
}

std::shared_ptr<Screen> Window::topMostScreen() const {
  auto screen = root_;
  while (screen && screen->presentedScreen()) screen = screen->presentedScreen();
  return screen;
}

void Window::setFirstResponder(const std::shared_ptr<TextField>& field) {
  const bool wasUp = !firstResponder_.expired();
  firstResponder_ = field;
  const bool isUp = field != nullptr;
  auto& center = Platform::current().notificationCenter;
  // A change from one field to another, or no change at all, posts nothing, and nothing is posted
  // without a centre.
  if (wasUp == isUp || !center) return;
  center->post(isUp ? keyboardWillShowNotification : keyboardWillHideNotification, {},
               {{keyboardFrameEndKey, keyboardFrame}});
}

void Window::endEditing() {
  if (auto field = firstResponder()) field->resignFirstResponder();
}

}  // namespace kassio::platform
