#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kassio::platform {

class Screen;

// Whether the person has let the application read their contacts.
enum class ContactsAuthorizationStatus { notDetermined, restricted, denied, authorized };

// A contact as the picker hands it over: its names and its phone numbers as written in the
// address book ("+91 98765-43210", "(022) 2345 6789"), in the book's order.
struct Contact {
  std::string givenName;
  std::string familyName;
  std::vector<std::string> phoneNumbers;
  bool operator==(const Contact&) const = default;
};

// Hears how the contact picker ended. Called on the main run loop after the picker has gone.
class ContactPickerDelegate {
 public:
  virtual ~ContactPickerDelegate() = default;
  virtual void contactPickerDidSelectContact(const Contact& contact) = 0;
  virtual void contactPickerDidCancel() {}
};

// The device's address book: its authorisation, the request for access and the system's contact
// picker, which shows each contact's given name and phone numbers.
class ContactsService {
 public:
  using AccessCompletion = std::function<void(bool granted)>;

  virtual ~ContactsService() = default;

  virtual ContactsAuthorizationStatus authorizationStatus() const = 0;
  // Asks the person for access when they have not been asked yet; otherwise answers with what
  // they decided before. The answer comes on the main run loop, never inside the call.
  virtual void requestAccess(AccessCompletion completion) = 0;
  // Presents the picker over `presenter`. The delegate is held weakly; a delegate gone by the
  // time the person has chosen hears nothing.
  virtual void presentPicker(Screen& presenter, std::weak_ptr<ContactPickerDelegate> delegate, bool animated) = 0;
};

}  // namespace kassio::platform
