// PaymentVC: Collect and its checks, the mode sheet, settling the terminal, and the payment
// flows that end on the QR code or the receipt.
#include <charconv>
#include <cstdio>

#include "kassio/dashboard/PaymentModesVC.h"
#include "kassio/dashboard/PaymentVC.h"
#include "kassio/entry/KassioManager.h"
#include "kassio/entry/KassioState.h"
#include "kassio/payment/CardPOSPopup.h"
#include "kassio/payment/CashAndSmsPayPopupVC.h"
#include "kassio/payment/MobileNumberPopupVC.h"
#include "kassio/payment/PaymentModeValidator.h"
#include "kassio/payment/PaymentModesDetailVC.h"
#include "kassio/payment/TapToPhonePopupVC.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/foundation/RandomSource.h"
#include "kassio/platform/foundation/RunLoop.h"
#include "kassio/platform/foundation/Weakly.h"
#include "kassio/platform/text/Base64.h"
#include "kassio/platform/text/DecimalReading.h"
#include "kassio/platform/text/Localization.h"
#include "kassio/platform/ui/AlertController.h"
#include "kassio/platform/ui/NavigationController.h"
#include "kassio/status/PaymentModesStatusVC.h"
#include "kassio/terminals/DefaultTidStore.h"
#include "kassio/terminals/QRCodeVC.h"
#include "kassio/terminals/SelectTIDsVC.h"
#include "kassio/transactions/PaymentModeTransactionDelegate.h"
#include "kassio/transactions/RequestTimestamp.h"
#include "kassio/ui/AlertPresenter.h"

namespace kassio {

using namespace platform;

namespace {

// Rounds to two decimals with printf rounding, so 1450.5 becomes "1450.50" and 1450.456 becomes
// "1450.46"; text longer than the buffer would be cut short by snprintf.
std::string twoDecimals(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.02f", value);
  return text;
}

// The shortest text that reads back as the value (1450, 1450.5).
std::string shortestDecimal(double value) {
  // std::to_chars with no format picks the shortest text that reads back exactly, so 1305.0 gives
  // "1305" and 1305.5 gives "1305.5"; that text is always far shorter than the 64-character
  // buffer.
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

// The receipt of a cash or link payment from the bank's answer to it.
template <class Answer>
PaymentModeStatusDataModel::Fields paymentFields(const char* modeName, const std::string& amount,
                                                 const std::string& number, const std::string& tid,
                                                 const std::string& redemptionId, const std::string& description,
                                                 const Answer& answer) {
  // Used for both cash and link answers, so Answer only needs optional mTxnid, status and
  // payerVpa; any that is absent goes on the receipt as an empty string.
  return {.amount = amount,
          .paymentMode = modeName,
          .txnId = answer.mTxnid.value_or(""),
          .contactNo = number,
          .status = answer.status.value_or(""),
          .terminalID = tid,
          .redemptionData = redemptionId,
          .desc = description,
          .payerVPA = answer.payerVpa.value_or("")};
}

}  // namespace

// What a payment request charges: the typed amount with two decimals when it has paise, or the
// applied offer's payable amount.
std::string PaymentVC::requestAmount() const {
  // Trace: "$1,450.5" is cleaned to "1450.5", has a point and leaves as "1450.50"; "$1,450" leaves
  // as "1450" with no decimals.
  std::string text = cleanedAmount(txtTotalAmount->text);
  // With an offer applied the typed amount is dropped altogether; an offerAmount of 1305.5 becomes
  // "1305.5" and then "1305.50" on the next line.
  if (isOfferApplied) text = shortestDecimal(offerAmount);
  // Only text with a point is rewritten; if it does not read as a number it becomes "0.00".
  if (text.find('.') != std::string::npos) text = twoDecimals(readDecimal(text).value_or(0));
  return text;
}

// ---- Collect ----

void PaymentVC::onCollectPaymentClicked() {
  const std::string cleaned = cleanedAmount(txtTotalAmount->text);
  const double value = readDecimal(cleaned).value_or(0);
  // The read amount is stored before the checks, so it is kept even when the entry is refused.
  amount = value;
  const std::string number = mobileText();
  const auto refuse = [this](const char* message, const char* icon) {
    showErrorAlert(localize(message), "", icon, *this);
  };
  // Text that does not read as a number counts as zero here.
  if (cleaned.empty() || value == 0) return refuse("Enter valid amount to proceed ahead", "alertIconNew");
  // Catches fractions such as 0.5 and any negative amount.
  if (value < 1) return refuse("Amount should be 1 or greater", "imgRedAlert");
  if (value > 1000000) return refuse("Amount should be 1000000 or less", "alertIconNew");
  // An empty number is accepted and left for the flows to ask for; a number shorter than ten
  // characters is refused; a number of exactly ten must pass isWellFormedMobile; a longer one
  // passes these checks.
  if (!number.empty() && (number.size() < 10 || (number.size() == 10 && !isWellFormedMobile(number))))
    return refuse("Please enter valid mobile number", "alertIconNew");
  // The flows read mobile and not the field, so the number only reaches them once every check has
  // passed.
  mobile = number;
  openModeSheet();
}

void PaymentVC::openModeSheet() {
  // The charged amount is worked out when the sheet opens, so any later offer change needs the
  // sheet opened again.
  auto sheet = PaymentModesVC::make({.txnAmount = requestAmount(),
                                     .mobileNumber = mobile,
                                     .selectedOffer = selectedOffer,
                                     .isOfferApplied = isOfferApplied});
  // The sheet reports the chosen mode back through didSelectPaymentMode; shared_from_this needs
  // the screen to be owned by a shared_ptr, as make provides.
  sheet->payDelegate = std::static_pointer_cast<Self>(shared_from_this());
  // Without a navigation controller the sheet is not shown and Collect has no visible effect.
  if (auto* stack = navigationController()) stack->present(sheet, true);
}

// ---- Terminal ----

void PaymentVC::didSelectPaymentMode(PaymentModeType mode, bool showTIDSheet, std::optional<std::string> tid,
                                     bool tapOnPhone) {
  // Stored so that didSelectTIDs can tell a card payment on the phone from one on the reader.
  isTapOnPhone = tapOnPhone;
  // The given TID is passed to the picker as its starting choice.
  if (showTIDSheet) return openTIDSheet(mode, tid.value_or(""));
  // The outlet's default terminal for the mode skips the sheet.
  const auto stored = DefaultTidStore::load();
  // The stored map is keyed by a string that KassioManager builds from the mode's raw value.
  const auto found = stored.find(KassioManager::getSelctionOutletHirekey(rawValue(mode)));
  // A stored default goes straight to the mode's flow as a one-entry list.
  if (found != stored.end()) return didSelectTIDs({found->second}, mode);
  openTIDSheet(mode, "");
}

void PaymentVC::openTIDSheet(PaymentModeType mode, const std::string& tid) {
  // The picker lists the terminals from the shared state, not the allTids handed in through
  // Inputs.
  auto picker = SelectTIDsVC::make({.mode = mode,
                                    .tid = tid,
                                    .arrAllTID = KassioState::shared().allTids,
                                    .tidDelegate = std::static_pointer_cast<Self>(shared_from_this())});
  picker->modalPresentationStyle = ModalPresentationStyle::overFullScreen;
  if (auto* stack = navigationController()) stack->present(picker, true);
}

void PaymentVC::didSelectTIDs(const std::vector<std::string>& tids, PaymentModeType mode) {
  // Only the first picked TID is used; an empty list runs the flow with an empty TID.
  const std::string tid = tids.empty() ? std::string() : tids.front();
  switch (mode) {
    case PaymentModeType::bharatQr: return runBharatQrFlow(tid);
    case PaymentModeType::cash: return runCashFlow(tid);
    case PaymentModeType::smsPay: return runSmsPayFlow(tid);
    case PaymentModeType::card: {
      // The flag is read and then cleared, so it applies to this one card pick only and the next
      // card payment starts on the reader unless it is set again.
      const bool onPhone = isTapOnPhone;
      isTapOnPhone = false;
      return runCardFlow(tid, onPhone);
    }
    // Every mode without its own case here finishes on the detail screen.
    default: return runDetailScreenFlow(mode, tid);
  }
}

// ---- Flows ----

// An offer picked in the strip is redeemed first; without one the strip answers at once.
void PaymentVC::redeemThen(const std::string& modeName, const std::string& tid,
                           std::function<void(std::string redemptionId)> send) {
  paymentOfferBannerVC()->redeemOfferApiCall(
      "", modeName, tid, weakly(this, [send = std::move(send)](Self&, const OARPaymentOfferRedeemApiVC::RedeemResult& result) {
        // The redemption id is the result's "id" entry, or empty when the strip has none; the
        // callback is bound weakly, so nothing is sent once the screen is gone.
        auto id = result.find("id");
        send(id == result.end() ? std::string() : id->second);
      }));
}

void PaymentVC::runBharatQrFlow(const std::string& tid) {
  const std::string amountText = requestAmount();
  // Checks the amount that will be charged together with the customer number; the message is only
  // read when the check fails.
  const auto checked = PaymentModeValidator().validateQrEntry(amountText, mobile);
  if (!checked.passed()) {
    auto alert = std::make_shared<AlertController>(std::string(), localize(*checked.message));
    alert->addAction({localize("OK"), AlertActionStyle::defaultStyle, {}});
    present(alert, true);
    return;
  }
  // Capturing this is enough because redeemThen only calls back while the screen is alive.
  redeemThen("BharatQR", tid, [this, amountText, tid](const std::string& redemptionId) {
    // The description is read after the redemption answers, so an edit made in between is the one
    // that is sent.
    const std::string description = txtPaymentFor->text;
    transactionDelegate->qrPay(
        tid, amountText, description, mobile, requestTimestamp(), "1", "", redemptionId,
        weakly(this, [amountText, tid, redemptionId, description](Self& screen, const QRPayResponse& response) {
          // A refused QR request skips the QR screen and goes to the receipt with status "Failed",
          // the description showing as its message.
          if (!response.success)
            return screen.showStatus({.amount = amountText,
                                      .paymentMode = localize("Bharat QR"),
                                      .contactNo = screen.mobile,
                                      .status = "Failed",
                                      .statusMessage = description,
                                      .terminalID = tid,
                                      .redemptionData = redemptionId,
                                      .payerVPA = response.payerVpa.value_or("")},
                                     tid);
          // The QR image bytes from the answer are Base64-encoded for QRCodeVC; when the answer
          // has none an empty string is passed.
          auto qr = QRCodeVC::instantiate("", screen.mobile, amountText,
                                          response.data ? base64Encode(*response.data) : std::string(), description,
                                          redemptionId, SelectedTid{.tid = tid, .companyName = {}, .tidCity = {}});
          // As delegate, the screen gets qrCodeVCDidClose, which returns the merchant to the root.
          qr->delegate = std::static_pointer_cast<Self>(screen.shared_from_this());
          if (auto* stack = screen.navigationController()) stack->pushViewController(qr, true);
        }));
  });
}

void PaymentVC::runCashFlow(const std::string& tid) {
  auto popup = CashAndSmsPayPopupVC::make(mobile, tid, PaymentModeType::cash);
  // Closing the popup brings the mode sheet back so another mode can be chosen.
  popup->closeCompletion = weakly(this, [](Self& screen) { screen.openModeSheet(); });
  // Asking to change the terminal reopens the TID sheet with the current TID as its starting
  // choice.
  popup->tidCompletion = weakly(this, [tid](Self& screen) {
    screen.didSelectPaymentMode(PaymentModeType::cash, true, tid, false);
  });
  popup->completion = weakly(this, [tid](Self& screen, const std::string&) {
    // The amount is read when the merchant confirms, after any change to the offer.
    const std::string amountText = screen.requestAmount();
    // The reference to the screen is safe to use in the send callback because redeemThen's answer
    // is bound weakly to the same screen.
    screen.redeemThen("Cash", tid, [&screen, amountText, tid](const std::string& redemptionId) {
      const std::string description = screen.txtPaymentFor->text;
      // The number is captured now, so the receipt shows the number the request was sent with.
      const std::string number = screen.mobile;
      screen.transactionDelegate->cashPay(
          tid, amountText, description, requestTimestamp(), "", number, redemptionId,
          weakly(&screen, [=](Self& self, const CashPayResponse& response) {
            self.showStatus(paymentFields("Cash", amountText, number, tid, redemptionId, description, response), tid);
          }));
    });
  });
  present(popup, true);
}

void PaymentVC::runSmsPayFlow(const std::string& tid) {
  // With a number already known the link popup opens at once; otherwise the number is asked for
  // first.
  if (!mobile.empty()) return showSmsPayPopup(tid);
  auto popup = MobileNumberPopupVC::make();
  popup->completion = weakly(this, [tid](Self& screen, const std::string& typed) {
    // The typed number replaces mobile without the checks that Collect runs.
    screen.mobile = typed;
    screen.showSmsPayPopup(tid);
  });
  present(popup, true);
}

void PaymentVC::showSmsPayPopup(const std::string& tid) {
  auto popup = CashAndSmsPayPopupVC::make(mobile, tid, PaymentModeType::smsPay);
  popup->closeCompletion = weakly(this, [](Self& screen) { screen.openModeSheet(); });
  popup->tidCompletion = weakly(this, [tid](Self& screen) {
    screen.didSelectPaymentMode(PaymentModeType::smsPay, true, tid, false);
  });
  // The link goes to the number that the popup hands back, which may differ from mobile; the
  // receipt shows that same number.
  popup->completion = weakly(this, [tid](Self& screen, const std::string& number) {
    const std::string amountText = screen.requestAmount();
    screen.redeemThen("SMS Pay", tid, [&screen, amountText, tid, number](const std::string& redemptionId) {
      const std::string description = screen.txtPaymentFor->text;
      screen.transactionDelegate->linkPay(
          tid, amountText, description, number, requestTimestamp(), "1", "", redemptionId,
          weakly(&screen, [=](Self& self, const LinkPayResponse& response) {
            self.showStatus(paymentFields("SMS Pay", amountText, number, tid, redemptionId, description, response),
                            tid);
          }));
    });
  });
  present(popup, true);
}

// ---- Detail screen ----

// UPI collect and the other modes finish on the detail screen; the ones that need the
// customer ask for the number first when there is none.
void PaymentVC::runDetailScreenFlow(PaymentModeType mode, const std::string& tid) {
  // UPI collect never asks for a number here; every other mode on this path asks for one only when
  // mobile is empty.
  if (mode == PaymentModeType::upiCollect || !mobile.empty()) return pushDetailScreen(mode, tid);
  auto popup = MobileNumberPopupVC::make();
  popup->completion = weakly(this, [mode, tid](Self& screen, const std::string& typed) {
    screen.mobile = typed;
    screen.pushDetailScreen(mode, tid);
  });
  present(popup, true);
}

void PaymentVC::pushDetailScreen(PaymentModeType mode, const std::string& tid) {
  // Each detail screen gets its own new PaymentModeTransactionDelegate rather than this screen's
  // delegate.
  auto details = PaymentModesDetailVC::make({.txtAmount = requestAmount(),
                                             .transactionDelegate = std::make_shared<PaymentModeTransactionDelegate>(),
                                             .txtDesc = txtPaymentFor->text,
                                             .selectedPaymentMethod = mode,
                                             .txtMobileNumber = mobile});
  details->strSelectedTID = {tid};
  // The detail screen is given a selected terminal only when the shared state holds one, and its
  // TID is replaced by the one chosen here.
  if (auto selected = KassioState::shared().selectedTid) {
    selected->tid = tid;
    details->selectedTID = std::move(selected);
  }
  if (auto* stack = navigationController()) stack->pushViewController(details, true);
}

// ---- Card ----

// The card reader's prompts, or the phone taking the card itself, then the card requests.
void PaymentVC::runCardFlow(const std::string& tid, bool onPhone) {
  auto popup = CashAndSmsPayPopupVC::make(
      {.mobileNo = mobile, .selectedTid = tid, .selectedPaymentMethod = PaymentModeType::card, .isTapOnPhone = onPhone});
  popup->closeCompletion = weakly(this, [](Self& screen) { screen.openModeSheet(); });
  popup->tidCompletion = weakly(this, [tid](Self& screen) {
    screen.didSelectPaymentMode(PaymentModeType::card, true, tid, false);
  });
  popup->completion = weakly(this, [tid, onPhone](Self& screen, const std::string& cardText) {
    const std::string amountText = screen.requestAmount();
    // On the phone, the tap popup takes the card and the card requests start when its API
    // completion fires.
    if (onPhone) {
      auto tap = TapToPhonePopupVC::make(amountText);
      tap->modalPresentationStyle = ModalPresentationStyle::overFullScreen;
      tap->apiCompletion = weakly(&screen, [tid, cardText, amountText](Self& self) {
        self.startCardPayment(tid, cardText, amountText);
      });
      screen.present(tap, true);
      return;
    }
    screen.present(CardPOSPopup::make("CardTap", localize("Please dip / tap / swipe the Card in the Card Reader.")),
                   true);
    // Two seconds after the reader prompt appears, it is dismissed, the PIN prompt is shown and
    // the card requests start.
    Platform::current().runLoop->asyncAfter(2.0, weakly(&screen, [tid, cardText, amountText](Self& self) {
      auto prompt = self.presentedScreen();
      // If nothing is presented by then, the card requests are not started.
      if (!prompt) return;
      prompt->dismiss(true, weakly(&self, [tid, cardText, amountText](Self& again) {
        again.present(CardPOSPopup::make("CardPin", localize("Please enter PIN on the Card Reader.")), true);
        again.startCardPayment(tid, cardText, amountText);
      }));
    }));
  });
  present(popup, true);
}

// A card payment takes three requests in order: record the transaction as "Initiated", validate
// the session, then send the final request that carries the id of the first.
void PaymentVC::startCardPayment(const std::string& tid, const std::string& cardText, const std::string& amountText) {
  const std::string description = txtPaymentFor->text;
  transactionDelegate->handleCardTxnData(
      tid, amountText, description, requestTimestamp(), "", cardText, "", "Initiated", "", "", "",
      weakly(this, [tid, cardText, amountText](Self& screen, const CashPayResponse& initiated) {
        screen.transactionDelegate->validateCardTxnSession(
            weakly(&screen, [tid, cardText, amountText, txnId = initiated.mTxnid.value_or("")](
                                Self& self, const CashPayResponse&) {
              self.finishCardPayment(tid, cardText, amountText, txnId);
            }));
      }));
}

void PaymentVC::finishCardPayment(const std::string& tid, const std::string& cardText, const std::string& amountText,
                                  const std::string& initiatedTxnId) {
  auto& random = *Platform::current().random;
  // Gives 100000 to 999999: for example next() = 1234567 gives 1234567 % 900000 = 334567 and then
  // 434567.
  const auto sixDigits = [&random] { return std::to_string(100000 + random.next() % 900000); };
  const std::string description = txtPaymentFor->text;
  const std::string first = sixDigits();
  const std::string second = sixDigits();
  transactionDelegate->handleCardTxnData(
      tid, amountText, description, requestTimestamp(), "", cardText, "", "", first, second, initiatedTxnId,
      weakly(this, [tid, cardText, amountText, description](Self& screen, const CashPayResponse& response) {
        // The card text fills the receipt's contact field, in place of the customer number.
        auto fields = PaymentModeStatusDataModel::Fields{.amount = amountText,
                                                         .paymentMode = "Card",
                                                         .txnId = response.mTxnid.value_or(""),
                                                         .contactNo = cardText,
                                                         .status = response.status.value_or(""),
                                                         .terminalID = tid,
                                                         .desc = description,
                                                         .payerVPA = response.payerVpa.value_or("")};
        // When a prompt such as the PIN popup is still showing, it is dismissed first and the
        // receipt is presented once that finishes.
        auto prompt = screen.presentedScreen();
        if (!prompt) return screen.showStatus(std::move(fields), tid);
        prompt->dismiss(true, weakly(&screen, [fields = std::move(fields), tid](Self& self) {
          self.showStatus(fields, tid);
        }));
      }));
}

// The receipt over the whole screen; without the bank's services there is none to show.
void PaymentVC::showStatus(PaymentModeStatusDataModel::Fields fields, const std::string& tid) {
  // Without the bank's services the flow ends here and no receipt is shown.
  if (!KassioState::shared().authMPosAPI) return;
  // forPayment may give no screen, in which case nothing is presented.
  auto status = PaymentModesStatusVC::forPayment(std::move(fields), std::static_pointer_cast<Self>(shared_from_this()), tid);
  if (!status) return;
  status->modalPresentationStyle = ModalPresentationStyle::overFullScreen;
  present(status, true);
}

void PaymentVC::qrCodeVCDidClose() {
  if (auto* stack = navigationController()) stack->popToRootViewController(true);
}

// The receipt was shown over this screen: it goes too, and the merchant is back at the root.
void PaymentVC::paymentModeStatusDidClose() {
  // The receipt is dismissed before the stack pops, so it does not stay over the root.
  if (auto receipt = presentedScreen()) receipt->dismiss(true);
  if (auto* stack = navigationController()) stack->popToRootViewController(true);
}

}  // namespace kassio
