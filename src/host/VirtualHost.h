#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/FileContacts.h"
#include "host/FolderPhotoLibrary.h"
#include "host/FolderShareSheet.h"
#include "host/HttpImageLoader.h"
#include "host/RecordingStoreReview.h"
#include "host/RecordingUrlOpener.h"
#include "host/TemporaryDirectory.h"
#include "kassio/entry/KassioState.h"
#include "kassio/platform/foundation/Date.h"
#include "kassio/platform/foundation/NotificationCenter.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/UserDefaults.h"
#include "kassio/platform/foundation/VirtualRunLoop.h"
#include "kassio/platform/ui/Window.h"
#include "kassio/transactions/ScriptedNetlane.h"

namespace kassio::host {

// The test host: one module life in-process on a virtual clock. It installs fresh platform
// services (virtual main loop, notification centre, defaults, seeded randomness, the language's
// translation table, an empty window, cairo view capture, a photo library folder, a share-sheet
// outbox folder, the HTTP image loader with its disk cache, the address book in the file
// contacts.json of its directory, a URL opener that records what it opened) and a fresh module state whose backend
// is a scripted one, and puts back the previous platform and module state when it ends. The
// folders live in a temporary directory of the host's own, removed when it ends. The script
// driver runs on it, and so does every unit test that needs the platform:
//
//   host::VirtualHost device;               // 2026-12-11 10:30 in Asia/Kolkata, "en", seed 1
//   device.backend()->replyJson(...);  device.loop()->advance(1);
class VirtualHost {
 public:
  struct Settings {
    platform::Date now{1796965200};  // 2026-12-11 10:30:00 in Asia/Kolkata
    std::string timeZone = "Asia/Kolkata";
    std::string language = "en";
    std::uint64_t seed = 1;
    // The defaults store; a fresh in-memory one when null.
    std::shared_ptr<platform::UserDefaults> userDefaults{};
  };

  explicit VirtualHost(Settings settings);
  VirtualHost() : VirtualHost(Settings{}) {}
  ~VirtualHost();
  VirtualHost(const VirtualHost&) = delete;
  VirtualHost& operator=(const VirtualHost&) = delete;

  const std::shared_ptr<platform::VirtualRunLoop>& loop() const { return loop_; }
  const std::shared_ptr<platform::NotificationCenter>& notifications() const { return notifications_; }
  const std::shared_ptr<platform::UserDefaults>& defaults() const { return defaults_; }
  const std::shared_ptr<platform::Window>& window() const { return window_; }
  // The scripted backend, installed as the module's networkManager.
  const std::shared_ptr<ScriptedNetlane>& backend() const { return backend_; }
  const std::shared_ptr<FolderPhotoLibrary>& photoLibrary() const { return photoLibrary_; }
  const std::shared_ptr<FolderShareSheet>& shareSheet() const { return shareSheet_; }
  const std::shared_ptr<HttpImageLoader>& imageLoader() const { return imageLoader_; }
  // The address book (contacts.json, absent until written) and its authorisation, to set.
  const std::shared_ptr<FileContacts>& contacts() const { return contacts_; }
  const std::shared_ptr<RecordingUrlOpener>& urlOpener() const { return urlOpener_; }
  const std::shared_ptr<RecordingStoreReview>& storeReview() const { return storeReview_; }
  // The host's temporary directory: photos/, outbox/, image-cache/ and contacts.json.
  const std::filesystem::path& directory() const { return directory_.path(); }

 private:
  // First in, last out: the services below may still write into it while they end.
  TemporaryDirectory directory_;
  platform::Platform savedPlatform_;
  KassioState savedState_;
  std::shared_ptr<platform::VirtualRunLoop> loop_;
  std::shared_ptr<platform::NotificationCenter> notifications_;
  std::shared_ptr<platform::UserDefaults> defaults_;
  std::shared_ptr<platform::Window> window_;
  std::shared_ptr<ScriptedNetlane> backend_;
  std::shared_ptr<FolderPhotoLibrary> photoLibrary_;
  std::shared_ptr<FolderShareSheet> shareSheet_;
  std::shared_ptr<HttpImageLoader> imageLoader_;
  std::shared_ptr<FileContacts> contacts_;
  std::shared_ptr<RecordingUrlOpener> urlOpener_;
  std::shared_ptr<RecordingStoreReview> storeReview_;
};

}  // namespace kassio::host
