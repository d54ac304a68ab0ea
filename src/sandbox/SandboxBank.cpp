/*
 * Runs the sandbox bank in-process. handle decodes a wire body into an AuthCustome request. The
 * Teller serves it in one store transaction, replays saved answers for idempotency keys on
 * payment-changing cases, and dispatches the rest through answer and with to the desk for that
 * area. Every desk works on one shared BankContext, which holds the seed, the store and the clock.
 * open must read the seed, open the store and plant the seed before any request is served.
 */
#include "sandbox/SandboxBank.h"

#include <chrono>
#include <utility>

#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/RunLoop.h"
#include "kassio/transactions/AuthCustomeRequests.h"
#include "kassio/transactions/AuthCustomeWire.h"
#include "sandbox/BankContext.h"
#include "sandbox/BankSeed.h"
#include "sandbox/BankStore.h"
#include "sandbox/BannerDesk.h"
#include "sandbox/CustomerDesk.h"
#include "sandbox/OfferDesk.h"
#include "sandbox/PaymentDesk.h"
#include "sandbox/QrCodePng.h"
#include "sandbox/RequestDigest.h"
#include "sandbox/StatementDesk.h"
#include "sandbox/UpiPaymentUri.h"

namespace kassio::sandbox {

namespace {

// How long the bank remembers the answer given to an idempotency key; a retry comes within
// minutes, and a key older than this is forgotten (its reuse is a new request).
constexpr double idempotencyKeyLifetime = 24 * 3600;

}  // namespace

// Hands each request, read as its case's record, to the desk of its area, and keeps the
// answers given to idempotency keys.
class SandboxBank::Teller {
 public:
  // Members initialise in declaration order, so bank_ is built before the desks that receive it;
  // moving bank_ below them would hand them an unbuilt context.
  Teller(BankSeed seed, std::unique_ptr<BankStore> store, Clock clock)
      : bank_(std::move(seed), std::move(store), std::move(clock)),
        payments_(bank_),
        customers_(bank_),
        offers_(bank_),
        statements_(bank_),
        banners_(bank_) {}

  void plantSeed() { bank_.plantSeed(); }

  // One request in one store transaction: what fails or throws leaves the books as they were.
  BankReply serve(const AuthCustome& request, const std::string& idempotencyKey) {
    // Requests that do not change payments ignore the key entirely and are answered afresh each
    // time.
    const bool keyed = !idempotencyKey.empty() && changesPayments(request.kind);
    try {
      auto& store = bank_.store();
      auto transaction = store.transaction();
      std::string digest;
      if (keyed) {
        const double now = bank_.now();
        // Old replies are purged before the lookup. At now = 100000 s the cutoff is 100000 − 86400
        // = 13600, so a key saved at 10000 is treated as new.
        store.forgetRepliesSavedBefore(now - idempotencyKeyLifetime);
        digest = requestDigest(request);
        if (auto saved = store.savedReply(idempotencyKey)) {
          // Commits even on a replay, so the purge of expired replies is kept.
          transaction.commit();
          if (saved->requestDigest == digest) return saved->reply;
          return failureReply("This idempotency key was used for another request", 422);
        }
      }
      // Any reply is saved under the key, failures from with included, so a retry of a malformed
      // request gets the same 400.
      BankReply reply = answer(request);
      // The time is read again after answering, so a saved reply is dated when it was stored.
      if (keyed) store.save(idempotencyKey, {digest, bank_.now(), reply});
      transaction.commit();
      return reply;
    } catch (const std::exception& failure) {
      // The transaction is never committed, and no reply is saved, so a retry with the same key
      // runs the request again.
      return failureReply(std::string("The bank could not complete the request: ") + failure.what(), 500);
    }
  }

  std::optional<std::vector<std::uint8_t>> staticQrPng(const std::string& tid) const {
    const SeedTerminal* terminal = bank_.terminalNamed(tid);
    if (!terminal || !terminal->vpa) return std::nullopt;
    // An absent payee name becomes an empty string in the URI.
    return qrCodePng(upiStaticUri(*terminal->vpa, terminal->payeeName.value_or("")));
  }

  std::optional<AuthMPosData> authMPosData(const std::string& tid) const {
    const SeedTerminal* terminal = bank_.terminalNamed(tid);
    if (!terminal) return std::nullopt;
    // Each flag comes from the terminal's seed provisioning, looked up by capability name.
    auto enables = [&](std::string_view capability) { return BankContext::enables(*terminal, capability); };
    AuthMPosData data;
    data.responseMessagae = "success";  // the word a host's authorisation service answers with
    data.cardPaymentEnabled = enables("card");
    data.bharatQrPaymentEnabled = enables("bharatQr");
    data.upiCollectPaymentEnabled = enables("upiCollect");
    data.cashPaymentEnabled = enables("cash");
    data.smsPayPaymentEnabled = enables("smsPay");
    data.payLaterPaymentEnabled = enables("payLater");
    data.businessCreditCardsEnabled = enables("businessCreditCards");
    data.instaEnabled = enables("insta");
    data.jumboEnabled = enables("jumbo");
    data.leEnabled = enables("le");
    return data;
  }

 private:
  // Calls `desk` with the request's record; a request whose values do not fit its case's
  // record is malformed.
  template <AuthCustomeCase Kind, class Desk>
  static BankReply with(const AuthCustome& request, Desk&& desk) {
    // The case is fixed at compile time, so the record type matches the desk method called.
    const auto record = requestRecord<Kind>(request);
    // The desk is never called for a record that does not fit.
    if (!record) return failureReply("The request's values do not fit its case", 400);
    return desk(*record);
  }

  BankReply answer(const AuthCustome& request) {
    using enum AuthCustomeCase;
    switch (request.kind) {
      // This case and validateCardTxnSession take no record, so they skip with.
      case bannerList: return banners_.bannerList();
      case getCustomer: return with<getCustomer>(request, [&](const auto& r) { return customers_.getCustomer(r); });
      case loyalty: return with<loyalty>(request, [&](const auto& r) { return customers_.loyalty(r); });
      case upiCheck: return with<upiCheck>(request, [&](const auto& r) { return customers_.upiCheck(r); });
      case QRPay: return with<QRPay>(request, [&](const auto& r) { return payments_.qrPay(r); });
      case LinkPay: return with<LinkPay>(request, [&](const auto& r) { return payments_.linkPay(r); });
      case cashPay: return with<cashPay>(request, [&](const auto& r) { return payments_.cashPay(r); });
      case addPayLaterTxn:
        return with<addPayLaterTxn>(request, [&](const auto& r) { return payments_.addPayLaterTxn(r); });
      case handleCardTxnData:
        return with<handleCardTxnData>(request, [&](const auto& r) { return payments_.handleCardTxnData(r); });
      case validateCardTxnSession: return payments_.validateCardTxnSession();
      case oarCustomOfferBannerInfoV1:
        return with<oarCustomOfferBannerInfoV1>(request, [&](const auto& r) { return offers_.offers(r); });
      case oarAddOfferRedeem:
        return with<oarAddOfferRedeem>(request, [&](const auto& r) { return offers_.addOfferRedeem(r); });
      case oarOfferRedemptionData:
        return with<oarOfferRedemptionData>(request, [&](const auto& r) { return offers_.offerRedemptionData(r); });
      case miniStateMent:
        return with<miniStateMent>(request, [&](const auto& r) { return statements_.miniStatement(r); });
      case paymentSalesCardVelbank:
        return with<paymentSalesCardVelbank>(request, [&](const auto& r) { return statements_.sales(r); });
    }
    // Reached only when the kind holds a value outside the listed cases.
    return failureReply("Unknown request", 400);
  }

  BankContext bank_;
  PaymentDesk payments_;
  CustomerDesk customers_;
  OfferDesk offers_;
  StatementDesk statements_;
  BannerDesk banners_;
};

std::unique_ptr<SandboxBank> SandboxBank::open(const platform::JsonValue& bankSeed, const std::string& storePath,
                                               Clock clock, std::string* error) {
  auto seed = BankSeed::read(bankSeed, error);
  if (!seed) return nullptr;
  auto store = BankStore::open(storePath, error);
  if (!store) return nullptr;
  // A null clock is replaced with the system clock.
  auto teller = std::make_unique<Teller>(std::move(*seed), std::move(store), clock ? std::move(clock) : wallClock());
  try {
    teller->plantSeed();
  } catch (const std::exception& failure) {
    // The teller, and with it the store, is destroyed on this return.
    if (error) *error = std::string("cannot seed the bank's store: ") + failure.what();
    return nullptr;
  }
  // Uses new because the constructor is private and make_unique cannot reach it.
  return std::unique_ptr<SandboxBank>(new SandboxBank(std::move(teller)));
}

SandboxBank::SandboxBank(std::unique_ptr<Teller> teller) : teller_(std::move(teller)) {}
SandboxBank::~SandboxBank() = default;

SandboxBank::Clock SandboxBank::runLoopClock() {
  return [] {
    const auto& loop = platform::Platform::current().runLoop;
    // The run loop is looked up at each call, not when the clock is made, so it is picked up once
    // the platform has one.
    return loop ? loop->now() : wallClock()();
  };
}

SandboxBank::Clock SandboxBank::wallClock() {
  return [] {
    // Seconds since the epoch as a double, with the fraction kept.
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return platform::Date{sinceEpoch.count()};
  };
}

BankReply SandboxBank::handle(std::string_view caseName, const platform::JsonValue& body,
                              const std::string& idempotencyKey) {
  std::string reason;
  const auto request = requestFromWire(caseName, body, &reason);
  // Decoding fails before the teller is reached, so no transaction opens.
  if (!request) return failureReply(reason, 400);
  return teller_->serve(*request, idempotencyKey);
}

// Passing through the wire encoding applies the same validation as HTTP requests. With no key
// given, the request is never treated as keyed.
BankReply SandboxBank::handle(const AuthCustome& request) { return handle(request.caseName(), wireBody(request)); }

std::optional<AuthMPosData> SandboxBank::authMPosData(const std::string& tid) const { return teller_->authMPosData(tid); }

std::optional<std::vector<std::uint8_t>> SandboxBank::staticQrPng(const std::string& tid) const {
  return teller_->staticQrPng(tid);
}

}  // namespace kassio::sandbox
