/*
 * Picks one of three paths from the platform's contacts authorization status: present the picker
 * now, ask for access and present it after a yes, or show an alert that leads to the application's
 * settings. Both actions on that alert end the flow.
 */
#include "kassio/payment/ContactsAccess.h"

#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/AlertController.h"
#include "kassio/platform/ui/UrlOpener.h"

namespace kassio {

using namespace platform;

namespace {

void showSettingsAlert(Screen& screen) {
  auto alert = std::make_shared<AlertController>(
      localize("Please Allow Access"),
      localize("Allow Orvello 360 to access contacts?") + "\n\n" +
          localize("Please go to your device's settings > Privacy > Contact and set Orvello 360 to ON"));
  // "Settings" hands off to the platform's URL opener. "Not Now" has an empty handler, so
  // cancelling only closes the alert.
  alert->addAction({localize("Settings"), AlertActionStyle::defaultStyle,
                    [] { Platform::current().urlOpener->openApplicationSettings(); }});
  alert->addAction({localize("Not Now"), AlertActionStyle::cancel, {}});
  screen.present(alert, true);
}

}  // namespace

void pickContact(Screen& screen, const std::shared_ptr<ContactPickerDelegate>& delegate) {
  auto& contacts = *Platform::current().contacts;
  switch (contacts.authorizationStatus()) {
    case ContactsAuthorizationStatus::restricted:
    case ContactsAuthorizationStatus::denied: return showSettingsAlert(screen);
    case ContactsAuthorizationStatus::notDetermined: {
      // The answer comes on the main run loop: the picker opens there, if the screen is still there.
      std::weak_ptr<Screen> presenter = screen.shared_from_this();
      std::weak_ptr<ContactPickerDelegate> receiver = delegate;
      return contacts.requestAccess([presenter, receiver](bool granted) {
        auto shown = presenter.lock();
        // If access is refused or the screen has gone, the answer is dropped with nothing shown,
        // not even the settings alert.
        if (granted && shown) Platform::current().contacts->presentPicker(*shown, receiver, true);
      });
    }
    case ContactsAuthorizationStatus::authorized: return contacts.presentPicker(screen, delegate, true);
  }
}

}  // namespace kassio
