/*
 * Builds the module's alert dialog from a colour style and the given texts, then presents it
 * modally. showAlert chooses the warning or error style by a flag. Without a presenter it falls
 * back to the window's top-most screen, then walks to the last screen in the presentation chain.
 * showErrorAlert always uses the error colours with the caller's icon, and presents straight on
 * the given screen with no emptiness check, close action or chain walk.
 */
#include "kassio/ui/AlertPresenter.h"

#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/ui/Window.h"
#include "kassio/ui/VedavUzAlertViewControllerViewController.h"

namespace kassio {

namespace {

// The background colour, icon image name and title colour that set one dialog's look.
struct AlertStyle {
  const char* backColor;
  const char* icon;
  const char* titleColor;
};
constexpr AlertStyle kWarning{"#FEF8E6", "alertIconNew", "#F99F35"};
constexpr AlertStyle kError{"#FDEFED", "imgRedAlert", "#E22853"};

}  // namespace

void showAlert(const std::optional<std::string>& title, const std::optional<std::string>& description,
               bool warning, std::shared_ptr<platform::Screen> presenter, std::function<void()> closeAction) {
  // Returns early only when both texts are present and empty: a title of "" with the description
  // "Retry" still shows.
  if (title && title->empty() && description && description->empty()) return;
  const AlertStyle& style = warning ? kWarning : kError;
  auto dialog = VedavUzAlertViewControllerViewController::make({.backColor = style.backColor,
                                                                .iconImage = style.icon,
                                                                .titleColor = style.titleColor,
                                                                .titleData = title.value_or(""),
                                                                .descData = description.value_or("")});
  dialog->modalPresentationStyle = platform::ModalPresentationStyle::overCurrentContext;
  dialog->completionClose = std::move(closeAction);
  if (!presenter) {
    auto window = platform::Platform::current().window;
    // With no window the function returns before presenting, so the dialog and its close action
    // are never shown.
    if (!window) return;
    presenter = window->topMostScreen();
  }
  // A presenter that already shows something passes the dialog up its chain, so no message is lost.
  while (presenter && presenter->presentedScreen()) presenter = presenter->presentedScreen();
  // topMostScreen may yield null, and then nothing is presented.
  if (presenter) presenter->present(dialog, true);
}

void showErrorAlert(const std::string& title, const std::string& description, const std::string& icon,
                    platform::Screen& presenter) {
  auto dialog = VedavUzAlertViewControllerViewController::make({.backColor = kError.backColor,
                                                                .iconImage = icon,
                                                                .titleColor = kError.titleColor,
                                                                .titleData = title,
                                                                .descData = description});
  dialog->modalPresentationStyle = platform::ModalPresentationStyle::overCurrentContext;
  presenter.present(dialog, true);
}

}  // namespace kassio
