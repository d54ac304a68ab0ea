#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kassio/platform/ui/Screen.h"

namespace kassio {

// Shows a message in the module's dialog: the warning style (orange on light yellow) or the
// error style (red on light red). Texts come localised. With both texts present and empty
// nothing is shown; an absent text shows as empty. Without a presenting screen the dialog goes
// over the top-most screen of the window; with no window or root screen it is dropped.
void showAlert(const std::optional<std::string>& title, const std::optional<std::string>& description,
               bool warning, std::shared_ptr<platform::Screen> presenter = nullptr,
               std::function<void()> closeAction = {});

// The error card ("#FDEFED", title "#E22853") with the icon a screen chooses: "imgRedAlert" as
// drawn, any other the generic icon tinted red. The texts come localised; an empty description
// is left out. Shown over `presenter`.
void showErrorAlert(const std::string& title, const std::string& description, const std::string& icon,
                    platform::Screen& presenter);

}  // namespace kassio
