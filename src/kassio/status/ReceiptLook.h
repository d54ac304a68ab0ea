#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kassio/dashboard/TransactionParam.h"

namespace kassio {

// What the payment status screen derives from a payment's texts and its dashboard transaction:
// icons by asset name, colours as "#RRGGBB". Pure functions, so the receipt's rules read (and
// are tested) apart from its elements.
namespace receipt {

// The icon of a payment mode name as the status screen shows it ("Cash", "SMS Pay", ...).
std::string paymentModeIcon(std::string_view paymentMode);

// The status icon and text colour of a backend status, compared without case; none for a status
// the receipt has no look for.
struct StatusLook {
  std::string icon;
  std::string textColor;
};
std::optional<StatusLook> statusLook(std::string_view status);

// The settlement badge: text (a localisation key) and the colours of its fill and its border
// (the text takes the border's colour).
struct SettlementBadge {
  std::string text;
  bool localised = true;
  std::string background;
  std::string border;
};
SettlementBadge settlementBadge(std::string_view upiSettlementType);

// The information banner under a link or QR payment still open or failed: its icon tint,
// background and text, by the payment's status; none when the banner stays hidden.
struct InfoBanner {
  std::optional<std::string> tint;
  std::optional<std::string> background;
  std::optional<std::string> text;
};
std::optional<InfoBanner> infoBanner(const std::optional<TransactionParam>& transaction, std::string_view status);

// The card (or UPI) row of a dashboard transaction: caption key, value, and the kind and brand
// icons. Hidden when the transaction has no such details.
struct CardRow {
  bool shown = false;
  std::string caption;
  std::string value;
  std::optional<std::string> kindIcon;
  std::optional<std::string> brandIcon;
};
CardRow cardRow(const std::optional<TransactionParam>& transaction);

}  // namespace receipt
}  // namespace kassio
