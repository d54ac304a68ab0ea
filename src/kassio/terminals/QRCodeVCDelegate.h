#pragma once

namespace kassio {

// Told when the dynamic QR screen has gone, after its dismissal has finished.
class QRCodeVCDelegate {
 public:
  virtual ~QRCodeVCDelegate() = default;
  virtual void qrCodeVCDidClose() = 0;
};

}  // namespace kassio
