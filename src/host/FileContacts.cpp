/*
 * Serves the address book from a JSON file. `requestAccess` settles the status on the first
 * request from `grantOnRequest_` and reports it later on the main run loop. `presentPicker` reads
 * the file again on each opening and shows the contacts in a page-sheet picker. `readContacts`
 * clears `lastError_` and then sets it only when the file cannot be read or parsed. A missing file
 * gives an empty list with no error, and `parse` rejects the whole file at the first bad entry.
 */
#include "host/FileContacts.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "host/ContactPickerScreen.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/RunLoop.h"

namespace kassio::host {

using platform::Contact;
using platform::ContactsAuthorizationStatus;

namespace {

// A text member, or none with `error` naming where it went wrong.
bool readText(const nlohmann::json& entry, const char* key, bool required, std::string& out, const std::string& where,
              std::string& error) {
  // A missing member and a null one are treated alike: a required one sets the error and fails,
  // while an optional one succeeds and leaves `out` untouched.
  auto found = entry.find(key);
  if (found == entry.end() || found->is_null()) {
    if (required) error = where + " has no " + key;
    return !required;
  }
  // A value that is present but not a string fails even for an optional member.
  if (!found->is_string()) {
    error = where + ": " + key + " must be a text";
    return false;
  }
  out = found->get<std::string>();
  return true;
}

}  // namespace

FileContacts::FileContacts(std::filesystem::path file) : file_(std::move(file)) {}

void FileContacts::requestAccess(AccessCompletion completion) {
  // Only the first request asks the person; later ones hear the decision already taken.
  if (status_ == ContactsAuthorizationStatus::notDetermined)
    status_ = grantOnRequest_ ? ContactsAuthorizationStatus::authorized : ContactsAuthorizationStatus::denied;
  const bool granted = status_ == ContactsAuthorizationStatus::authorized;
  // The answer is fixed now but delivered on a later turn of the loop, so the completion never
  // runs inside `requestAccess`.
  platform::Platform::current().runLoop->async([completion = std::move(completion), granted] {
    if (completion) completion(granted);
  });
}

void FileContacts::presentPicker(platform::Screen& presenter, std::weak_ptr<platform::ContactPickerDelegate> delegate,
                                 bool animated) {
  // Because the file is read at each opening, edits to it show up the next time. A bad file opens
  // an empty picker, with the reason in `lastError()`.
  auto picker = std::make_shared<ContactPickerScreen>(readContacts(), std::move(delegate));
  picker->modalPresentationStyle = platform::ModalPresentationStyle::pageSheet;
  presenter.present(std::move(picker), animated);
}

std::vector<Contact> FileContacts::readContacts() {
  lastError_.reset();
  // The error_code form keeps `exists` from throwing; a path whose existence cannot be checked is
  // treated as missing.
  std::error_code missing;
  if (!std::filesystem::exists(file_, missing)) return {};
  std::ifstream in(file_, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reading to the end sets eof, so only a stream that failed before the end, or never opened,
  // counts as unreadable.
  if (!in && !in.eof()) {
    lastError_ = "the contacts file " + file_.string() + " cannot be read";
    return {};
  }
  std::string error;
  auto contacts = parse(text, error);
  if (!contacts) {
    lastError_ = "the contacts file " + file_.string() + ": " + error;
    return {};
  }
  return std::move(*contacts);
}

std::optional<std::vector<Contact>> FileContacts::parse(std::string_view json, std::string& error) {
  // With exceptions off, bad JSON yields a discarded value rather than throwing.
  const auto document = nlohmann::json::parse(json, nullptr, false);
  if (document.is_discarded() || !document.is_array()) {
    error = "not a JSON list of contacts";
    return std::nullopt;
  }
  std::vector<Contact> contacts;
  for (std::size_t index = 0; index < document.size(); ++index) {
    const auto& entry = document[index];
    // Entries are numbered from 1 for messages, so the third entry is "contact 3".
    const std::string where = "contact " + std::to_string(index + 1);
    if (!entry.is_object()) {
      error = where + " is not an object";
      return std::nullopt;
    }
    Contact contact;
    if (!readText(entry, "givenName", true, contact.givenName, where, error) ||
        !readText(entry, "familyName", false, contact.familyName, where, error))
      return std::nullopt;
    // A missing or null list means no phones; a single non-text element rejects the whole file.
    if (auto phones = entry.find("phoneNumbers"); phones != entry.end() && !phones->is_null()) {
      if (!phones->is_array()) {
        error = where + ": phoneNumbers must be a list of texts";
        return std::nullopt;
      }
      for (const auto& phone : *phones) {
        if (!phone.is_string()) {
          error = where + ": phoneNumbers must be a list of texts";
          return std::nullopt;
        }
        contact.phoneNumbers.push_back(phone.get<std::string>());
      }
    }
    contacts.push_back(std::move(contact));
  }
  return contacts;
}

}  // namespace kassio::host
