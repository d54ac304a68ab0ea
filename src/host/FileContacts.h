#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kassio/platform/ui/ContactsService.h"

namespace kassio::host {

// The address book as a JSON file, read each time the picker opens:
//
//   [{"givenName":"Asha","familyName":"Rao","phoneNumbers":["+91 98765-43210"]}, ...]
//
// `givenName` is required; `familyName` and `phoneNumbers` may be left out. A missing file is
// an empty book; a file that is not such a list is refused whole (the picker lists nobody) and
// `lastError()` says why. The person's answer to the access question is the host's setting:
// the status starts not determined and a request grants access unless `setGrantOnRequest(false)`.
// Belongs to the main loop.
class FileContacts final : public platform::ContactsService {
 public:
  explicit FileContacts(std::filesystem::path file);

  platform::ContactsAuthorizationStatus authorizationStatus() const override { return status_; }
  void requestAccess(AccessCompletion completion) override;
  void presentPicker(platform::Screen& presenter, std::weak_ptr<platform::ContactPickerDelegate> delegate,
                     bool animated) override;

  const std::filesystem::path& file() const { return file_; }
  void setAuthorizationStatus(platform::ContactsAuthorizationStatus status) { status_ = status; }
  // What the person answers when asked for access.
  void setGrantOnRequest(bool grant) { grantOnRequest_ = grant; }

  // The contacts in the file now, or none with the reason in `lastError()`.
  std::vector<platform::Contact> readContacts();
  const std::optional<std::string>& lastError() const { return lastError_; }

  // The contacts a JSON text holds, or none with `error` set.
  static std::optional<std::vector<platform::Contact>> parse(std::string_view json, std::string& error);

 private:
  std::filesystem::path file_;
  platform::ContactsAuthorizationStatus status_ = platform::ContactsAuthorizationStatus::notDetermined;
  bool grantOnRequest_ = true;
  std::optional<std::string> lastError_;
};

}  // namespace kassio::host
