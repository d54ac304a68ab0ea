#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kassio/platform/ui/ImageLoader.h"
#include "sandbox/SandboxBank.h"

namespace kassio::sim {

// The driver's image loader: a terminal's static QR address (its digitalStaticQRPath in the
// module's terminal list) is answered at once by the in-process bank, as the bank would serve
// it; every other address goes to the host's loader.
class BankImageLoader final : public platform::ImageLoader {
 public:
  BankImageLoader(std::shared_ptr<platform::ImageLoader> network, std::shared_ptr<sandbox::SandboxBank> bank)
      : network_(std::move(network)), bank_(std::move(bank)) {}

  void load(const std::shared_ptr<platform::ImageView>& view, const std::optional<std::string>& address) override;

 private:
  std::shared_ptr<platform::ImageLoader> network_;
  std::shared_ptr<sandbox::SandboxBank> bank_;
};

}  // namespace kassio::sim
