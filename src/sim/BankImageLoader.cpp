#include "sim/BankImageLoader.h"

#include "kassio/entry/KassioState.h"
#include "kassio/platform/ui/ImageView.h"

namespace kassio::sim {

namespace {

// The terminal whose static QR code lives at `address`, by the module's terminal list.
std::optional<std::string> staticQrTerminal(const std::string& address) {
  const auto& list = KassioState::shared().terminalListResponse();
  if (!list) return std::nullopt;
  for (const auto& terminals : list->terminals)
    for (const auto& [tid, terminal] : terminals)
      if (terminal.payments && terminal.payments->qr && terminal.payments->qr->digitalStaticQRPath == address)
        return tid;
  return std::nullopt;
}

}  // namespace

void BankImageLoader::load(const std::shared_ptr<platform::ImageView>& view, const std::optional<std::string>& address) {
  if (view && address) {
    if (auto tid = staticQrTerminal(*address)) {
      if (auto png = bank_->staticQrPng(*tid)) {
        // Supersedes a download the host's loader may still have under way for this view.
        network_->load(view, std::nullopt);
        view->image = platform::Image::fromData(std::move(*png));
        return;
      }
    }
  }
  network_->load(view, address);
}

}  // namespace kassio::sim
