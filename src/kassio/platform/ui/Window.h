#pragma once

#include <memory>

#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/TextField.h"

namespace kassio::platform {

// The application window: its root screen and the text field being edited. The on-screen
// keyboard rises with the first field that takes it and goes down when the editing ends; the
// window announces both on the notification centre, with the keyboard's frame.
class Window : public std::enable_shared_from_this<Window> {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  void setRootScreen(std::shared_ptr<Screen> screen);
  const std::shared_ptr<Screen>& rootScreen() const { return root_; }
  // The end of the presentation chain that starts at the root screen, or null without a root.
  std::shared_ptr<Screen> topMostScreen() const;

  // The keyboard's notifications; userInfo keyboardFrameEndKey holds its frame (a Rect) in the
  // window's coordinates.
  static constexpr const char* keyboardWillShowNotification = "UIKeyboardWillShowNotification";
  static constexpr const char* keyboardWillHideNotification = "UIKeyboardWillHideNotification";
  static constexpr const char* keyboardFrameEndKey = "UIKeyboardFrameEndUserInfoKey";
  // A phone keyboard, at the foot of a 390 by 844 screen.
  static constexpr Rect keyboardFrame{{0, 508}, {390, 336}};

  std::shared_ptr<TextField> firstResponder() const { return firstResponder_.lock(); }
  void setFirstResponder(const std::shared_ptr<TextField>& field);
  // Ends the editing in progress, if any.
  void endEditing();

 private:
  std::shared_ptr<Screen> root_;
  std::weak_ptr<TextField> firstResponder_;
};

}  // namespace kassio::platform
