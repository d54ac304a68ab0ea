/*
 * Installs a private set of platform services and a fresh module state for as long as one
 * VirtualHost lives, then restores the previous ones when it is destroyed. The constructor saves
 * the current platform and module state, resets the platform to defaults and fills every service
 * slot, mostly from members the accessors hand out. The destructor empties the run loop while this
 * platform is still current, then puts back state and platform. Members are destroyed after that,
 * in reverse declaration order, so the temporary directory goes last.
 */
#include "host/VirtualHost.h"

#include "host/BundleAnimationPlayer.h"
#include "host/CairoViewCapture.h"
#include "kassio/platform/foundation/MemoryUserDefaults.h"
#include "kassio/platform/foundation/RandomSource.h"
#include "kassio/platform/text/Localization.h"

namespace kassio::host {

using namespace platform;

VirtualHost::VirtualHost(Settings settings)
    : directory_("kassio-host-"),
      savedPlatform_(Platform::current()),
      savedState_(std::move(KassioState::shared())),
      loop_(std::make_shared<VirtualRunLoop>(settings.now)),
      notifications_(std::make_shared<NotificationCenter>()),
      defaults_(settings.userDefaults ? std::move(settings.userDefaults) : std::make_shared<MemoryUserDefaults>()),
      window_(std::make_shared<Window>()),
      backend_(std::make_shared<ScriptedNetlane>()),
      photoLibrary_(std::make_shared<FolderPhotoLibrary>(directory_.path() / "photos")),
      shareSheet_(std::make_shared<FolderShareSheet>(directory_.path() / "outbox")),
      imageLoader_(std::make_shared<HttpImageLoader>(
          HttpImageLoader::Settings{.diskCacheFolder = directory_.path() / "image-cache"})),
      contacts_(std::make_shared<FileContacts>(directory_.path() / "contacts.json")),
      urlOpener_(std::make_shared<RecordingUrlOpener>()),
      storeReview_(std::make_shared<RecordingStoreReview>()) {
  auto& platform = Platform::current();
  // Clearing first means no service from the previous platform leaks into this host's life.
  platform = Platform{};
  // Where the module's resources are is the host's setting, not part of a module life.
  platform.resourceDirectory = savedPlatform_.resourceDirectory;
  platform.runLoop = loop_;
  platform.notificationCenter = notifications_;
  platform.userDefaults = defaults_;
  // Randomness is seeded from settings.seed rather than taken from the previous platform.
  platform.random = std::make_shared<RandomSource>(settings.seed);
  platform.localization = std::make_shared<Localization>(settings.language);
  platform.window = window_;
  platform.viewCapture = std::make_shared<CairoViewCapture>();
  platform.photoLibrary = photoLibrary_;
  platform.shareSheet = shareSheet_;
  platform.imageLoader = imageLoader_;
  platform.contacts = contacts_;
  platform.urlOpener = urlOpener_;
  platform.storeReview = storeReview_;
  platform.animationPlayer = std::make_shared<BundleAnimationPlayer>();
  platform.timeZone = settings.timeZone;

  // A default state drops whatever the previous module life had set, before the scripted backend
  // goes in.
  KassioState::shared() = KassioState();
  KassioState::shared().networkManager = backend_;
}

VirtualHost::~VirtualHost() {
  // Pending work is dropped before the restore, so none of it runs against the restored platform.
  loop_->discardPending();  // while this host's platform is still the current one
  // The state is restored before the platform, the reverse of the order the constructor replaced
  // them in.
  KassioState::shared() = std::move(savedState_);
  Platform::current() = std::move(savedPlatform_);
}

}  // namespace kassio::host
