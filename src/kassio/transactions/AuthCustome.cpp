/*
 * Builds backend request values and names their cases. The caseNames table maps each
 * AuthCustomeCase to its text and serves both directions: caseName and authCustomeCaseNamed scan
 * it, and authCustomeCaseNames copies its names in order. Each static factory moves its arguments
 * into the designated fields of a request struct and passes that struct to authCustome, with the
 * case as the template argument. argsJson and json turn a built request into JSON.
 */
#include "kassio/transactions/AuthCustome.h"

#include <array>
#include <utility>

#include "kassio/transactions/AuthCustomeRequests.h"

namespace kassio {

namespace {

// Fifteen pairs, one per enumerator, each with a distinct name, so a lookup in either direction
// finds at most one match. A case added to the enum but not here gets an empty name and cannot be
// found by its text.
constexpr std::array caseNames{
    std::pair{AuthCustomeCase::bannerList, std::string_view("bannerList")},
    std::pair{AuthCustomeCase::getCustomer, std::string_view("getCustomer")},
    std::pair{AuthCustomeCase::loyalty, std::string_view("loyalty")},
    std::pair{AuthCustomeCase::upiCheck, std::string_view("upiCheck")},
    std::pair{AuthCustomeCase::QRPay, std::string_view("QRPay")},
    std::pair{AuthCustomeCase::LinkPay, std::string_view("LinkPay")},
    std::pair{AuthCustomeCase::cashPay, std::string_view("cashPay")},
    std::pair{AuthCustomeCase::addPayLaterTxn, std::string_view("addPayLaterTxn")},
    std::pair{AuthCustomeCase::handleCardTxnData, std::string_view("handleCardTxnData")},
    std::pair{AuthCustomeCase::validateCardTxnSession, std::string_view("validateCardTxnSession")},
    std::pair{AuthCustomeCase::oarCustomOfferBannerInfoV1, std::string_view("oarCustomOfferBannerInfoV1")},
    std::pair{AuthCustomeCase::oarAddOfferRedeem, std::string_view("oarAddOfferRedeem")},
    std::pair{AuthCustomeCase::oarOfferRedemptionData, std::string_view("oarOfferRedemptionData")},
    std::pair{AuthCustomeCase::miniStateMent, std::string_view("miniStateMent")},
    std::pair{AuthCustomeCase::paymentSalesCardVelbank, std::string_view("paymentSalesCardVelbank")},
};

}  // namespace

// A linear scan of the table. The views point at string literals, which last for the whole
// program, so callers may keep them.
std::string_view caseName(AuthCustomeCase kind) {
  for (const auto& [candidate, name] : caseNames) {
    if (candidate == kind) return name;
  }
  // A kind outside the table ends up here, and json() would then write an empty case text.
  return {};
}

// Names come out in table order, not sorted.
std::vector<std::string_view> authCustomeCaseNames() {
  std::vector<std::string_view> names;
  for (const auto& entry : caseNames) names.push_back(entry.second);
  return names;
}

// Exact, case-sensitive comparison: "qrpay" finds nothing, while "QRPay" finds the QRPay case.
// Empty or unknown text gives nullopt.
std::optional<AuthCustomeCase> authCustomeCaseNamed(std::string_view name) {
  for (const auto& [kind, candidate] : caseNames) {
    if (candidate == name) return kind;
  }
  return std::nullopt;
}

// One element per argument, in args order; a request with no args gives [].
platform::JsonValue AuthCustome::argsJson() const {
  platform::JsonValue values = platform::JsonValue::array();
  for (const auto& arg : args) {
    // The generic lambda is instantiated for all three alternatives, so JsonValue::push_back must
    // accept a string, a vector of strings and a bool, and any alternative added to
    // RequestArgument needs the same.
    std::visit([&](const auto& value) { values.push_back(value); }, arg);
  }
  return values;
}

platform::JsonValue AuthCustome::json() const {
  platform::JsonValue value = platform::JsonValue::object();
  // The view is copied into a std::string for the JSON value. For example,
  // AuthCustome{AuthCustomeCase::cashPay, {}}.json() is {"case": "cashPay", "args": []}.
  value["case"] = std::string(caseName());
  value["args"] = argsJson();
  return value;
}

// No values: the empty braces value-initialize every field of the request struct.
AuthCustome AuthCustome::bannerList() { return authCustome<AuthCustomeCase::bannerList>({}); }

// getCustomer and loyalty take the same two texts, mobile number then terminal, and differ only in
// the case they carry.
AuthCustome AuthCustome::getCustomer(std::string mobileNumber, std::string terminalId) {
  return authCustome<AuthCustomeCase::getCustomer>({.mobileNumber = std::move(mobileNumber), .terminalId = std::move(terminalId)});
}

AuthCustome AuthCustome::loyalty(std::string mobileNumber, std::string terminalId) {
  return authCustome<AuthCustomeCase::loyalty>({.mobileNumber = std::move(mobileNumber), .terminalId = std::move(terminalId)});
}

// The payer's UPI id comes first and the terminal second; both are moved into the request.
AuthCustome AuthCustome::upiCheck(std::string payerUpiId, std::string terminalId) {
  return authCustome<AuthCustomeCase::upiCheck>({.payerUpiId = std::move(payerUpiId), .terminalId = std::move(terminalId)});
}

// QRPay and LinkPay share their parameters and fields and differ only in case. Designated
// initializers must follow the request struct's declaration order, so a field list reordered here
// fails to compile instead of shifting values.
AuthCustome AuthCustome::QRPay(std::string terminalId, std::string amount, std::string description,
                               std::string mobileNumber, std::string timestamp, std::string flag,
                               std::string payLaterCustomerId, std::string offerRedemptionId) {
  // Every parameter is taken by value and moved, so callers passing temporaries or std::move avoid
  // copies.
  return authCustome<AuthCustomeCase::QRPay>({.terminalId = std::move(terminalId),
                                              .amount = std::move(amount),
                                              .description = std::move(description),
                                              .mobileNumber = std::move(mobileNumber),
                                              .timestamp = std::move(timestamp),
                                              .flag = std::move(flag),
                                              .payLaterCustomerId = std::move(payLaterCustomerId),
                                              .offerRedemptionId = std::move(offerRedemptionId)});
}

AuthCustome AuthCustome::LinkPay(std::string terminalId, std::string amount, std::string description,
                                 std::string mobileNumber, std::string timestamp, std::string flag,
                                 std::string payLaterCustomerId, std::string offerRedemptionId) {
  return authCustome<AuthCustomeCase::LinkPay>({.terminalId = std::move(terminalId),
                                                .amount = std::move(amount),
                                                .description = std::move(description),
                                                .mobileNumber = std::move(mobileNumber),
                                                .timestamp = std::move(timestamp),
                                                .flag = std::move(flag),
                                                .payLaterCustomerId = std::move(payLaterCustomerId),
                                                .offerRedemptionId = std::move(offerRedemptionId)});
}

// Unlike QRPay, the timestamp comes before the pay-later customer id, the mobile number sits
// sixth, and there is no flag. Positional callers must follow this order, because all the values
// are strings and a swap still compiles.
AuthCustome AuthCustome::cashPay(std::string terminalId, std::string amount, std::string description,
                                 std::string timestamp, std::string payLaterCustomerId, std::string mobileNumber,
                                 std::string offerRedemptionId) {
  return authCustome<AuthCustomeCase::cashPay>({.terminalId = std::move(terminalId),
                                                .amount = std::move(amount),
                                                .description = std::move(description),
                                                .timestamp = std::move(timestamp),
                                                .payLaterCustomerId = std::move(payLaterCustomerId),
                                                .mobileNumber = std::move(mobileNumber),
                                                .offerRedemptionId = std::move(offerRedemptionId)});
}

// The only factory with a bool parameter: isNewCustomer is copied, while flag stays a text.
AuthCustome AuthCustome::addPayLaterTxn(std::string mobileNumber, std::string terminalId, std::string amount,
                                        std::string address, std::string name, std::string description,
                                        std::string flag, bool isNewCustomer) {
  return authCustome<AuthCustomeCase::addPayLaterTxn>({.mobileNumber = std::move(mobileNumber),
                                                       .terminalId = std::move(terminalId),
                                                       .amount = std::move(amount),
                                                       .address = std::move(address),
                                                       .name = std::move(name),
                                                       .description = std::move(description),
                                                       .flag = std::move(flag),
                                                       .isNewCustomer = isNewCustomer});
}

// Here the amount comes first, before the terminal, unlike the pay factories. All nine values are
// texts, so their order is the only guard against a swap.
AuthCustome AuthCustome::handleCardTxnData(std::string amount, std::string terminalId, std::string description,
                                           std::string cardData, std::string flag, std::string status,
                                           std::string reference1, std::string reference2, std::string transactionId) {
  return authCustome<AuthCustomeCase::handleCardTxnData>({.amount = std::move(amount),
                                                          .terminalId = std::move(terminalId),
                                                          .description = std::move(description),
                                                          .contactNumber = std::move(cardData),
                                                          .flag = std::move(flag),
                                                          .status = std::move(status),
                                                          .reference1 = std::move(reference1),
                                                          .reference2 = std::move(reference2),
                                                          .transactionId = std::move(transactionId)});
}

// Like bannerList, this request carries no values.
AuthCustome AuthCustome::validateCardTxnSession() { return authCustome<AuthCustomeCase::validateCardTxnSession>({}); }

// The terminals go as one list value; the amount is a text, and nothing here checks or converts
// it.
AuthCustome AuthCustome::oarCustomOfferBannerInfoV1(std::string mobileNumber, std::vector<std::string> terminalIds,
                                                    std::string amountInPaise) {
  return authCustome<AuthCustomeCase::oarCustomOfferBannerInfoV1>({.mobileNumber = std::move(mobileNumber),
                                                                   .terminalIds = std::move(terminalIds),
                                                                   .amountInPaise = std::move(amountInPaise)});
}

// Seven texts; the payment mode is passed as text, not as a PaymentModeType.
AuthCustome AuthCustome::oarAddOfferRedeem(std::string offerId, std::string terminalId, std::string customerId,
                                           std::string offerAmount, std::string payableAmount, std::string status,
                                           std::string paymentMode) {
  return authCustome<AuthCustomeCase::oarAddOfferRedeem>({.offerId = std::move(offerId),
                                                          .terminalId = std::move(terminalId),
                                                          .customerId = std::move(customerId),
                                                          .offerAmount = std::move(offerAmount),
                                                          .payableAmount = std::move(payableAmount),
                                                          .status = std::move(status),
                                                          .paymentMode = std::move(paymentMode)});
}

// A single value, the redemption id.
AuthCustome AuthCustome::oarOfferRedemptionData(std::string redemptionId) {
  return authCustome<AuthCustomeCase::oarOfferRedemptionData>({.redemptionId = std::move(redemptionId)});
}

// Two list values, the terminals and the transaction states; the count and both dates are texts
// passed unchecked.
AuthCustome AuthCustome::miniStateMent(std::vector<std::string> terminalIds, std::string filterType,
                                       std::vector<std::string> transactionStates, std::string requestType,
                                       std::string count, std::string startDate, std::string endDate) {
  return authCustome<AuthCustomeCase::miniStateMent>({.terminalIds = std::move(terminalIds),
                                                      .filterType = std::move(filterType),
                                                      .transactionStates = std::move(transactionStates),
                                                      .requestType = std::move(requestType),
                                                      .count = std::move(count),
                                                      .startDate = std::move(startDate),
                                                      .endDate = std::move(endDate)});
}

// The terminal list, the flag and the date range, all moved in without checks.
AuthCustome AuthCustome::paymentSalesCardVelbank(std::vector<std::string> terminalIds, std::string flag,
                                                 std::string startDate, std::string endDate) {
  return authCustome<AuthCustomeCase::paymentSalesCardVelbank>({.terminalIds = std::move(terminalIds),
                                                                .flag = std::move(flag),
                                                                .startDate = std::move(startDate),
                                                                .endDate = std::move(endDate)});
}

}  // namespace kassio
