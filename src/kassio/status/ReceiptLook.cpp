/*
 * Maps a payment's texts and its dashboard transaction to what the receipt displays: mode icons,
 * status icons and colours, the settlement badge, the info banner and the card or UPI row. Each
 * function is independent and depends only on its arguments and shared string helpers. Lookups
 * that test lowercased keys ignore case. paymentModeIcon and infoBanner's status test compare the
 * text exactly.
 */
#include "kassio/status/ReceiptLook.h"

#include <array>
#include <utility>

#include "kassio/dashboard/TransactionCellDataAdapter.h"
#include "kassio/platform/text/UnicodeText.h"

namespace kassio::receipt {

using platform::lowercased;

std::string paymentModeIcon(std::string_view paymentMode) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> icons{{
      {"UPI Collect", "imgUPI"},
      {"SMS Pay", "imgLinkPay"},
      {"Card", "imgCard"},
      {"Pay Later", "imgPayLater"},
      {"Cash", "imgCash"},
      {"Tap on phone", "imgTapPay"},
  }};
  // The search is linear and case-sensitive over six entries, so "cash" falls through to the
  // default.
  for (const auto& [mode, icon] : icons)
    if (mode == paymentMode) return std::string(icon);
  return "imgScanPay";  // Bharat QR under either name, and any mode without an icon of its own
}

std::optional<StatusLook> statusLook(std::string_view status) {
  // Lowercasing lets "Success", "SUCCESS" and "success" all match the same look.
  const auto key = lowercased(status);
  if (key == "initiated") return StatusLook{"voidTrnstIcon", "#65A6DE"};
  if (key == "inprogress") return StatusLook{"inProgressTrnstIcon", "#FFAA00"};
  // Refund success shares the success look, and refund failure shares the failed look.
  if (key == "success" || key == "refundsuccess") return StatusLook{"successIcon", "#36BC61"};
  if (key == "failed" || key == "refundedfailed") return StatusLook{"failedTrnstIcon", "#DC3226"};
  if (key == "refunded") return StatusLook{"refundIcon", "#7164E3"};
  return std::nullopt;
}

SettlementBadge settlementBadge(std::string_view upiSettlementType) {
  // An empty type still gets the one-day badge, but flagged as not localised, unlike the non-empty
  // fallback below.
  if (upiSettlementType.empty()) return {"One Day", false, "#FFF0C1", "#FFAA00"};
  // Only "t+0", in any case, gets the blue badge. Every other non-empty value is treated as one
  // day.
  if (lowercased(upiSettlementType) == "t+0") return {"t+0", true, "#D1E7FF", "#4A9DFE"};
  return {"One Day", true, "#FFF0C1", "#FFAA00"};
}

std::optional<InfoBanner> infoBanner(const std::optional<TransactionParam>& transaction, std::string_view status) {
  // Each of the three fields must be set. Any missing one hides the banner.
  if (!transaction || !transaction->paymentType || !transaction->status) return std::nullopt;
  const auto type = *transaction->paymentType;
  const auto state = *transaction->status;
  const bool linkOrQr = type == PaymentType::UPI || type == PaymentType::BharatQR || type == PaymentType::LinkPay;
  const bool openOrFailed = state == TxnState::InProgress || state == TxnState::SaleFailed;
  // Both conditions must hold. For example, a card payment in progress, or a UPI payment that
  // succeeded, gets no banner.
  if (!linkOrQr || !openOrFailed) return std::nullopt;
  // Unlike statusLook, this compares the status text exactly, so "inprogress" takes the last
  // branch.
  if (status == "InProgress")
    return InfoBanner{"#F99F35", "#FEF8E6", "This link will expire in 24 hours if the payment isn't made by the customer."};
  if (status == "Failed")
    return InfoBanner{"#E22853", "#FDEFED", "The link expired in 24 hours as the payment wasn't made by the customer."};
  // The banner is present but every field is empty: it counts as shown while carrying no tint,
  // background or text.
  return InfoBanner{};
}

namespace {

std::optional<std::string> cardNetworkIcon(const std::optional<std::string>& network) {
  if (!network) return std::nullopt;
  const auto key = lowercased(*network);
  if (key == "visa") return "cardTypeVisa";
  if (key == "rupay") return "cardTypeRupay";
  if (key == "amex") return "cardTypeAmex";
  if (key == "mastercard") return "cardTypeMastercard";
  if (key == "discover") return "cardTypeDiscover";
  // Unknown networks give no brand icon rather than a default one.
  return std::nullopt;
}

std::optional<std::string> paymentAppIcon(const std::optional<paymentApp>& app) {
  if (!app) return std::nullopt;
  switch (*app) {
    case paymentApp::BHIM:
    // BHIM and Amazon Pay share the generic UPI badge.
    case paymentApp::Amazon_Pay: return "cardTypeUPI";
    case paymentApp::Google_Pay: return "cardTypeGpay";
    case paymentApp::Paytm: return "cardTypePaytm";
    case paymentApp::Phonepe: return "cardTypePay";
  }
  // This is reached only by an app value outside the listed cases.
  return std::nullopt;
}

// Set but empty counts as absent, so a "" card number hides the row.
bool filled(const std::optional<std::string>& text) { return text && !text->empty(); }

CardRow cardPayment(const TransactionParam& transaction) {
  // The caller must have checked that cardNumber is filled, because it is dereferenced here. The
  // kind icon is fixed, and only the brand icon follows the network.
  return {true, "Card Number", maskedMobileNumber(*transaction.cardNumber), "cardTypeVisa", cardNetworkIcon(transaction.cardNetwork)};
}

}  // namespace

CardRow cardRow(const std::optional<TransactionParam>& transaction) {
  if (!transaction || !transaction->paymentType) return {};
  const auto& t = *transaction;
  switch (*t.paymentType) {
    case PaymentType::Cards:
      if (filled(t.cardNumber)) return cardPayment(t);
      break;
    case PaymentType::LinkPay:
      // Link payments need both the network and the number. Their row has no kind icon.
      if (filled(t.cardNetwork) && filled(t.cardNumber))
        return {true, "Card Number", maskedMobileNumber(*t.cardNumber), std::nullopt, cardNetworkIcon(t.cardNetwork)};
      break;
    case PaymentType::BharatQR: {
      const auto mode = t.qrPaymentMode;
      // QR payments made through BHIM or UPI show the payer's VPA with the app badge. Card-mode QR
      // payments reuse the card row.
      if ((mode == qrPaymentMode::BHIM || mode == qrPaymentMode::UPI) && filled(t.payerVpa))
        return {true, "UPI ID", *t.payerVpa, "upiCollectMode", paymentAppIcon(t.paymentApp)};
      if (mode == qrPaymentMode::Cards && filled(t.cardNumber)) return cardPayment(t);
      break;
    }
    default: break;
  }
  // Any other type, or a case whose details are missing, gives the default row, where shown is
  // false.
  return {};
}

}  // namespace kassio::receipt
