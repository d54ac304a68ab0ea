/*
 * Holds a payment's seventeen texts for the status screen, and writes and reads them as JSON.
 * Fields is the aggregate of texts, with a jsonFields table that JsonCoding<Fields> uses. The
 * model stores one Fields, set only at construction, and answers each protocol getter with a copy
 * of the matching member. fieldsOf collects the same texts from any protocol implementation, which
 * lets the JsonCoding specialization encode any payment; decoding always produces a
 * PaymentModeStatusDataModel.
 */
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "kassio/platform/json/JsonCoding.h"
#include "kassio/platform/json/JsonField.h"
#include "kassio/transactions/PaymentModeStatusDataModelProtocol.h"

namespace kassio {

// The payment a screen hands to the status screen. Built from its fields, named in order:
//   PaymentModeStatusDataModel({.amount = "100.00", .paymentMode = "Cash", .txnId = id, …})
class PaymentModeStatusDataModel final : public PaymentModeStatusDataModelProtocol {
 public:
  // An aggregate of texts that are empty by default: designated initializers must keep this
  // declaration order, and any field left out stays empty.
  struct Fields {
    std::string customerName{};
    std::string merchantVPA{};
    std::string amount{};
    std::string paymentMode{};
    std::string txnId{};
    std::string utr{};
    std::string cardNumber{};
    std::string contactNo{};
    std::string status{};
    std::string statusMessage{};
    std::string terminalID{};
    std::string upiSettlementType{};
    std::string redemptionData{};
    std::string desc{};
    std::string bankReferenceId{};
    std::string date{};
    std::string payerVPA{};

    // Compares all seventeen texts, in declaration order.
    bool operator==(const Fields&) const = default;
    // For inspection (the status screen's dump); the model does not travel as JSON.
    static constexpr auto jsonFields = std::make_tuple(
        platform::jsonField("customerName", &Fields::customerName),
        platform::jsonField("merchantVPA", &Fields::merchantVPA), platform::jsonField("amount", &Fields::amount),
        platform::jsonField("paymentMode", &Fields::paymentMode), platform::jsonField("txnId", &Fields::txnId),
        platform::jsonField("utr", &Fields::utr), platform::jsonField("cardNumber", &Fields::cardNumber),
        platform::jsonField("contactNo", &Fields::contactNo), platform::jsonField("status", &Fields::status),
        platform::jsonField("statusMessage", &Fields::statusMessage),
        platform::jsonField("terminalID", &Fields::terminalID),
        platform::jsonField("upiSettlementType", &Fields::upiSettlementType),
        platform::jsonField("redemptionData", &Fields::redemptionData), platform::jsonField("desc", &Fields::desc),
        platform::jsonField("bankReferenceId", &Fields::bankReferenceId), platform::jsonField("date", &Fields::date),
        platform::jsonField("payerVPA", &Fields::payerVPA));
  };

  // Every text is empty.
  PaymentModeStatusDataModel() = default;
  // Explicit, so a Fields never silently converts into a model; the argument is moved in.
  explicit PaymentModeStatusDataModel(Fields fields) : fields_(std::move(fields)) {}
  // The seventeen texts of any payment that stands in for the model.
  static Fields fieldsOf(const PaymentModeStatusDataModelProtocol& payment) {
    // Positional aggregate initialization: each getter's place must match the Fields declaration
    // order, and because all the values are strings, a misplaced one still compiles.
    return {payment.customerName(),      payment.merchantVPA(), payment.amount(),      payment.paymentMode(),
            payment.txnId(),             payment.utr(),         payment.cardNumber(),  payment.contactNo(),
            payment.status(),            payment.statusMessage(), payment.terminalID(), payment.upiSettlementType(),
            payment.redemptionData(),    payment.desc(),        payment.bankReferenceId(), payment.date(),
            payment.payerVPA()};
  }

  // The reference stays valid as long as this model lives.
  const Fields& fields() const { return fields_; }

  // Each getter returns a fresh copy, so callers cannot change the stored text.
  std::string customerName() const override { return fields_.customerName; }
  std::string merchantVPA() const override { return fields_.merchantVPA; }
  std::string amount() const override { return fields_.amount; }
  std::string paymentMode() const override { return fields_.paymentMode; }
  std::string txnId() const override { return fields_.txnId; }
  std::string utr() const override { return fields_.utr; }
  std::string cardNumber() const override { return fields_.cardNumber; }
  std::string contactNo() const override { return fields_.contactNo; }
  std::string status() const override { return fields_.status; }
  std::string statusMessage() const override { return fields_.statusMessage; }
  std::string terminalID() const override { return fields_.terminalID; }
  std::string upiSettlementType() const override { return fields_.upiSettlementType; }
  std::string redemptionData() const override { return fields_.redemptionData; }
  std::string desc() const override { return fields_.desc; }
  std::string bankReferenceId() const override { return fields_.bankReferenceId; }
  std::string date() const override { return fields_.date; }
  std::string payerVPA() const override { return fields_.payerVPA; }

 private:
  Fields fields_;
};

}  // namespace kassio

namespace kassio::platform {

// A payment handed to a screen, written as its seventeen texts (for a screen's dump) and read
// back from them.
template <>
struct JsonCoding<std::shared_ptr<const PaymentModeStatusDataModelProtocol>> {
  using Fields = PaymentModeStatusDataModel::Fields;
  static bool decode(simdjson::ondemand::value value, std::shared_ptr<const PaymentModeStatusDataModelProtocol>& out) {
    bool null = false;
    // A read error returns false before out is touched.
    if (value.is_null().get(null) != simdjson::SUCCESS) return false;
    if (null) {
      // JSON null means no payment: the pointer is emptied and decoding succeeds.
      out.reset();
      return true;
    }
    Fields fields;
    // The fields are decoded into a local, so a failure leaves out as it was.
    if (!JsonCoding<Fields>::decode(value, fields)) return false;
    // Whatever type was encoded, the decoded payment is a PaymentModeStatusDataModel.
    out = std::make_shared<PaymentModeStatusDataModel>(std::move(fields));
    return true;
  }
  static JsonValue encode(const std::shared_ptr<const PaymentModeStatusDataModelProtocol>& payment) {
    // An empty pointer writes JSON null, which decode turns back into an empty pointer.
    if (!payment) return nullptr;
    // Going through fieldsOf writes any implementation under the same seventeen keys.
    return JsonCoding<Fields>::encode(PaymentModeStatusDataModel::fieldsOf(*payment));
  }
};

}  // namespace kassio::platform
