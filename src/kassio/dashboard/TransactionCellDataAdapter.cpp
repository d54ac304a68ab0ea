/*
 * Turns one TransactionParam into the data for a row of the transaction list. from() first fills
 * the fields every row has: the payment-type icon, the state icon, the amount, and, for types that
 * carry them, an identifying line and a time. A switch on the payment type then adds the card or
 * UPI icons and the flexi flags. The lookup helpers turn the enums and the backend's card-network
 * names into image names. maskedMobileNumber counts graphemes rather than bytes, so the visible
 * digits are whole characters.
 */
#include "kassio/dashboard/TransactionCellDataAdapter.h"

#include <map>

#include "kassio/dashboard/DateFunctions.h"
#include "kassio/platform/text/UnicodeText.h"

namespace kassio {

using platform::Image;

namespace {

constexpr const char* kUpiIcon = "upiCollectMode";
constexpr const char* kCardIcon = "cardTypeVisa";
// The backend's time format, which the row turns into a 12-hour time with AM or PM.
constexpr const char* kRowTimeSource = "dd-MM-yyyy HH:mm:ss";
constexpr const char* kRowTime = "hh:mm a";
constexpr std::size_t kVisibleMobileDigits = 4;

std::optional<Image> named(const char* name) { return Image::named(name); }

// Card networks as the backend writes them in lower case.
std::optional<Image> cardNetworkImage(const std::optional<std::string>& network) {
  // Keys are lower case, so a name that is not lower-cased first finds no image.
  static const std::map<std::string, std::string, std::less<>> images = {
      {"visa", "cardTypeVisa"},         {"rupay", "cardTypeRupay"},       {"amex", "cardTypeAmex"},
      {"mastercard", "cardTypeMastercard"}, {"discover", "cardTypeDiscover"}, {"avenuestest", "avenuesTest"},
  };
  if (!network) return std::nullopt;
  const auto found = images.find(*network);
  if (found == images.end()) return std::nullopt;
  return Image::named(found->second);
}

std::optional<Image> paymentAppImage(const std::optional<paymentApp>& app) {
  if (!app) return std::nullopt;
  switch (*app) {
    case paymentApp::Google_Pay: return named("cardTypeGpay");
    case paymentApp::Paytm: return named("cardTypePaytm");
    // PhonePe is shown with the "cardTypePay" image.
    case paymentApp::Phonepe: return named("cardTypePay");
    case paymentApp::BHIM:
    // These apps have no image of their own and get the generic UPI icon.
    case paymentApp::Amazon_Pay: return named(kUpiIcon);
  }
  return std::nullopt;
}

std::optional<Image> paymentTypeImage(const std::optional<PaymentType>& type) {
  if (!type) return std::nullopt;
  switch (*type) {
    case PaymentType::Cards: return named("imgCard");
    case PaymentType::UPI: return named("imgUPI");
    case PaymentType::BharatQR: return named("imgScanPay");
    case PaymentType::LinkPay: return named("imgLinkPay");
    case PaymentType::Wallets: return named("imgPayLater");
    case PaymentType::Cash: return named("imgCash");
    case PaymentType::CashPos: return named("cashMode");
    case PaymentType::BankEMI: return named("imgBankEMI");
  }
  return std::nullopt;
}

Image stateImage(const std::optional<TxnState>& state) {
  // An absent status, or any state not listed here, shows the success icon.
  if (state == TxnState::SaleFailed) return Image::named("failedTrnstIcon");
  if (state == TxnState::Refunded) return Image::named("voidTrnstIcon");
  if (state == TxnState::InProgress) return Image::named("inProgressTrnstIcon");
  return Image::named("successIcon");
}

bool paidThroughUpi(const std::optional<qrPaymentMode>& mode) {
  // An empty mode compares unequal to both values, so it counts as not UPI.
  return mode == qrPaymentMode::BHIM || mode == qrPaymentMode::UPI;
}

// Wallet and cash-at-terminal rows, and rows of no known type, carry no identifying line or time.
bool showsIdentityAndTime(const std::optional<PaymentType>& type) {
  return type && *type != PaymentType::Wallets && *type != PaymentType::CashPos;
}

std::string identifyingLine(const TransactionParam& transaction) {
  // A masked customer number is preferred; otherwise the transaction id is shown, or "..XX" when
  // there is neither.
  if (transaction.customerMobile) return maskedMobileNumber(*transaction.customerMobile);
  return transaction.txnid.value_or("..XX");
}

std::string rowTime(const TransactionParam& transaction) {
  const auto& end = transaction.endTime;
  // The end time is used only when it is present and not empty; otherwise the request time is
  // used, and with neither an empty string is reformatted.
  const std::string& source = end && !end->empty() ? *end : transaction.requestTime.value_or("");
  return reformatDate(source, kRowTimeSource, kRowTime);
}

}  // namespace

std::string maskedMobileNumber(std::string_view mobile) {
  const std::size_t length = platform::graphemeCount(mobile);
  // Trace: "9876543210" has 10 graphemes, giving six 'X' characters and then "3210"; a number of
  // four or fewer is shown unmasked.
  if (length <= kVisibleMobileDigits) return std::string(mobile);
  return std::string(length - kVisibleMobileDigits, 'X') + platform::graphemeSuffix(mobile, kVisibleMobileDigits);
}

TransactionCellDataAdapter TransactionCellDataAdapter::from(const TransactionParam& transaction) {
  const auto& type = transaction.paymentType;
  // A missing amount shows as "$0.00" while amountValue stays empty, and a missing type is
  // recorded as Cash.
  TransactionCellDataAdapter row{
      .txnId = transaction.txnid,
      .transactionIconImageView = paymentTypeImage(type),
      .transactionStatusImageView = stateImage(transaction.status),
      .amountLabel = "$" + transaction.amount.value_or("0.00"),
      .amountValue = transaction.amount,
      .amountPrefix = "",
      .isFlexi = false,
      .isShowFelxi = false,
      .subType = transaction.subType.value_or(""),
      .paymentMode = type.value_or(PaymentType::Cash),
      .uuid = transaction.uuid.uuidString(),
  };
  const bool identified = showsIdentityAndTime(type);
  row.cardNumberLabel = identified ? identifyingLine(transaction) : "";
  row.dateLabel = identified ? rowTime(transaction) : "";

  // A row with no type gets no card or UPI icons.
  if (!type) return row;
  switch (*type) {
    case PaymentType::Cards:
      row.cardIconImageView1 = Image::named(kCardIcon);
      row.cardIconImageView2 =
          cardNetworkImage(transaction.cardNetwork ? std::optional(platform::lowercased(*transaction.cardNetwork))
                                                   : std::nullopt);
      break;
    case PaymentType::UPI:
    case PaymentType::BharatQR:
      // UPI rows always get the UPI icons; Bharat QR rows get them only when paid through BHIM or
      // UPI.
      if (*type == PaymentType::UPI || paidThroughUpi(transaction.qrPaymentMode)) {
        row.cardIconImageView1 = Image::named(kUpiIcon);
        row.cardIconImageView2 = paymentAppImage(transaction.paymentApp);
      }
      // Flexi is set for a settlement type of "t+0" in any letter case.
      row.isFlexi = transaction.upiSettlementType &&
                    platform::lowercased(*transaction.upiSettlementType) == "t+0";
      // The flexi tag is shown unless the payment is in progress or has failed; a row with no
      // status shows it.
      row.isShowFelxi = transaction.status != TxnState::InProgress && transaction.status != TxnState::SaleFailed;
      break;
    case PaymentType::LinkPay:
      // The link's network is compared as the backend wrote it.
      if (paidThroughUpi(transaction.qrPaymentMode)) row.cardIconImageView1 = Image::named(kUpiIcon);
      // Card payments through the link show the card icon instead of the UPI icon.
      if (transaction.qrPaymentMode == qrPaymentMode::Cards) row.cardIconImageView1 = Image::named(kCardIcon);
      row.cardIconImageView2 = cardNetworkImage(transaction.cardNetwork);
      break;
    case PaymentType::Wallets:
    case PaymentType::Cash:
    case PaymentType::CashPos:
    case PaymentType::BankEMI:
      break;
  }
  return row;
}

}  // namespace kassio
