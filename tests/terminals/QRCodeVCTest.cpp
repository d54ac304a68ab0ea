/*
 * Exercises the QR payment screen, which shows the amount, the terminal and a QR image decoded
 * from base64. Its TID button opens SelectTIDsVC. Proceeding with a different listed terminal
 * requests a new code from the backend and swaps the image in place. A refused request presents
 * the failed-payment receipt over the QR screen. The fixture combines a virtual device with
 * TerminalMerchant's terminal list, and settle() runs queued work after each action. Download and
 * share capture the QR card through the platform's viewCapture and report results in a dialog.
 */
#include "kassio/terminals/QRCodeVC.h"

#include <gtest/gtest.h>

#include "kassio/platform/text/Base64.h"
#include "kassio/platform/ui/Elements.h"
#include "kassio/platform/ui/ViewCapture.h"
#include "kassio/status/PaymentModesStatusVC.h"
#include "kassio/terminals/SelectTIDsVC.h"
#include "terminals/TerminalScreensTestSupport.h"

namespace kassio {
namespace {

using namespace platform;
using Bytes = std::vector<std::uint8_t>;

// A real PNG of `size` points, as the bank's QR images are.
Bytes pngOfSize(double size) {
  // A filled square captured at scale 1; the two sizes give different PNG bytes, so assertions can
  // tell the old code from the new.
  auto view = makeView({.box = {.size = {size, size}, .background = Color::black()}});
  return Platform::current().viewCapture->pngData(*view, 1);
}

class NoAuthorisation final : public AuthMPosAPI {
 public:
  // Completes every data request with no value; installed so that the refused-code path has a
  // service to pass on to the receipt.
  void getData(const std::string&, bool, Completion completion) override { completion(std::nullopt); }
};

class ClosingHost final : public Screen, public QRCodeVCDelegate {
 public:
  // Records whether a screen was still presented when the notice came, which shows whether
  // dismissal happened first.
  void qrCodeVCDidClose() override { closedWhileShown = presentedScreen() != nullptr; ++closes; }
  int closes = 0;
  bool closedWhileShown = false;
};

class QRCodeVCTest : public ::testing::Test, public testing::TerminalMerchant {
 protected:
  // The default amount carries a currency sign and grouping, and "R7" is passed through to the
  // request and the receipt.
  std::shared_ptr<QRCodeVC> openQR(std::string amount = "$1,250.5",
                                   std::optional<SelectedTid> selectedTid = SelectedTid{"T1", "Acme", "Pune"}) {
    auto qr = QRCodeVC::instantiate("", "9876543210", std::move(amount), base64Encode(firstQR), "Two thalis", "R7",
                                    std::move(selectedTid));
    stack = show(qr);
    return qr;
  }

  // Opens the picker from the QR screen, picks `row` (or keeps the preset choice) and proceeds.
  std::shared_ptr<SelectTIDsVC> pick(std::optional<std::size_t> row) {
    qr->tidBtnClicked();
    settle();
    auto picker = std::dynamic_pointer_cast<SelectTIDsVC>(device.window()->topMostScreen());
    // Null when the QR screen opened no picker, for example when it is presented on its own rather
    // than pushed.
    if (!picker) return nullptr;
    if (row) picker->tableView->selectRow(*row);
    picker->onProceedClicked();
    settle();
    return picker;
  }

  std::size_t qrRequests() const {
    std::size_t count = 0;
    // Counts only QRPay requests; the comparison adds 0 or 1.
    for (const auto& request : device.backend()->requests()) count += request.kind == AuthCustomeCase::QRPay;
    return count;
  }

  Bytes firstQR = pngOfSize(20);
  Bytes secondQR = pngOfSize(30);
  std::shared_ptr<QRCodeVC> qr;
  std::shared_ptr<NavigationController> stack;
};

TEST_F(QRCodeVCTest, ShowsThePaymentItsTerminalAndTheQRCode) {
  qr = openQR();
  EXPECT_EQ(qr->titleLabel->text(), "QR Scan & Pay");
  EXPECT_EQ(qr->shareTitleLabel->text(), "Scan & Pay");
  EXPECT_EQ(qr->collectPaymentLabel->text(), "Collect payments from any of these apps");
  // "$1,250.5" as passed is shown padded to two decimals.
  EXPECT_EQ(qr->amtLabel->text(), "$ 1,250.50") << "read as it is sent";
  EXPECT_EQ(qr->tidLabel->text(), "TID : T1");
  EXPECT_EQ(qr->tid, "T1");
  EXPECT_EQ(qr->companyNameLabel->text(), "Acme T1");
  EXPECT_EQ(qr->qrCodeImageView->image, Image::fromData(firstQR));

  // Base64 broken into lines still decodes; the amount is shown with two decimals.
  auto text = base64Encode(firstQR);
  // Inserting a CRLF after the eighth character checks that line breaks inside the base64 are
  // skipped.
  text.insert(8, "\r\n");
  auto wrapped = QRCodeVC::make({.amount = "1250.5", .qrBase64 = text});
  show(wrapped);
  EXPECT_EQ(wrapped->amtLabel->text(), "$ 1,250.50");
  EXPECT_EQ(wrapped->qrCodeImageView->image, Image::fromData(firstQR));
}

TEST_F(QRCodeVCTest, WithoutATerminalOrAnImageTheScreenStaysEmpty) {
  // The bytes are valid base64 but not an image, so the image view stays empty; "%%%" is not
  // base64 at all.
  qr = QRCodeVC::make({.amount = "500", .qrBase64 = base64Encode(Bytes{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm'})});
  show(qr);
  EXPECT_EQ(qr->tidLabel->text(), "TID : ");
  EXPECT_EQ(qr->tid, "");
  EXPECT_EQ(qr->companyNameLabel->text(), "");
  EXPECT_FALSE(qr->qrCodeImageView->image);
  EXPECT_FALSE(QRCodeVC::qrImageFromBase64("%%%"));

  // Only an entry whose key is the empty text names the missing terminal.
  auto list = *KassioState::shared().terminalListResponse();
  list.terminals.push_back({{"", TerminalInfo{}}});
  list.terminals.back()[""].dba = "Nameless";
  // Each terminal entry maps a TID to its info. An entry keyed by the empty text supplies the name
  // for a screen made without a TID.
  KassioManager::setTerminalList(list);
  auto named = QRCodeVC::make({});
  show(named);
  EXPECT_EQ(named->companyNameLabel->text(), "Nameless");
}

TEST_F(QRCodeVCTest, TheAmountIsCleanedBeforeItIsChecked) {
  const struct {
    std::string amount, sent;
  } cases[] = {
      {"$1,250.5", "1250.50"}, {"1,250.5", "0.00"}, {"500", "500"}, {"$500", "500"},
      {"500.5", "500.50"},     {"$1,00,000", "100000"}, {"12.345", "12.35"}, {"abc.d", "0.00"},
  };
  // Examples: "$1,250.5" → "1250.50"; "1,250.5" without the sign → "0.00"; "500" stays whole;
  // "500.5" is padded; "12.345" rounds to "12.35"; "$1,00,000" → "100000".
  for (const auto& c : cases) EXPECT_EQ(QRCodeVC::regenerationAmount(c.amount), c.sent) << c.amount;
}

TEST_F(QRCodeVCTest, AnotherTerminalGetsANewCodeInPlace) {
  qr = openQR();
  device.backend()->replyBody(AuthCustomeCase::QRPay, secondQR);
  auto picker = pick(2);  // T4
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->inputs.mode, PaymentModeType::bharatQr);

  ASSERT_EQ(device.backend()->requests().size(), 1u);
  EXPECT_EQ(device.backend()->requests()[0],
            AuthCustome::QRPay("T4", "1250.50", "Two thalis", "9876543210", "20261211T103000", "1", "", "R7"));
  EXPECT_EQ(qr->qrCodeImageView->image, Image::fromData(secondQR));
  EXPECT_EQ(qr->tidLabel->text(), "TID : T4");
  EXPECT_EQ(qr->companyNameLabel->text(), "Acme T4");
  EXPECT_EQ(stack->presentedScreen(), nullptr) << "the screen stays open";
  EXPECT_EQ(stack->topViewController(), qr);

  // The picker comes back on the terminal the screen was made for.
  qr->tidBtnClicked();
  settle();
  auto again = std::dynamic_pointer_cast<SelectTIDsVC>(device.window()->topMostScreen());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->tid, "T1");
}

TEST_F(QRCodeVCTest, ARefusedCodeOpensTheFailedPaymentAndLeadsBack) {
  KassioState::shared().authMPosAPI = std::make_shared<NoAuthorisation>();
  qr = openQR();
  device.backend()->replyJson(AuthCustomeCase::QRPay, JsonValue{{"status", "Failed"}, {"respMsg", "Declined"}});
  pick(1);  // T2

  auto status = std::dynamic_pointer_cast<PaymentModesStatusVC>(qr->presentedScreen());
  ASSERT_NE(status, nullptr);
  ASSERT_TRUE(status->inputs.data);
  // The receipt gets the amount exactly as originally passed, not the cleaned form, and the
  // description arrives as statusMessage.
  EXPECT_EQ(PaymentModeStatusDataModel::fieldsOf(*status->inputs.data),
            (PaymentModeStatusDataModel::Fields{.amount = "$1,250.5", .paymentMode = "Bharat QR",
                                                .contactNo = "9876543210", .status = "Failed",
                                                .statusMessage = "Two thalis", .terminalID = "T2",
                                                .redemptionData = "R7"}));
  EXPECT_EQ(status->inputs.selectedTID, "T2");
  EXPECT_EQ(status->inputs.api, KassioState::shared().authMPosAPI);
  EXPECT_EQ(qr->qrCodeImageView->image, Image::fromData(firstQR)) << "the old code stays";

  // Shown on its own, the receipt cannot pop itself: closing it returns to the QR code.
  status->closeButtonTapped();
  settle();
  EXPECT_EQ(qr->presentedScreen(), nullptr);
  EXPECT_EQ(stack->presentedScreen(), nullptr);
}

TEST_F(QRCodeVCTest, WithoutTheTerminalServiceARefusalShowsNothing) {
  // With the fixture's default authorisation service, the refusal is still requested once but no
  // receipt is presented.
  qr = openQR();
  device.backend()->replyJson(AuthCustomeCase::QRPay, JsonValue{{"status", "Failed"}});
  pick(1);
  EXPECT_EQ(qrRequests(), 1u);
  EXPECT_EQ(qr->presentedScreen(), nullptr);
}

TEST_F(QRCodeVCTest, NoCodeIsAskedForWhenTheRequestCannotStand) {
  // A terminal the list does not hold: the label follows, the code stays.
  qr = openQR("$1,250.5", SelectedTid{"T9", "Elsewhere", "Pune"});
  pick(std::nullopt);
  EXPECT_EQ(qr->tid, "T9");
  EXPECT_EQ(qr->tidLabel->text(), "TID : T9");
  EXPECT_EQ(qrRequests(), 0u);
  EXPECT_EQ(qr->qrCodeImageView->image, Image::fromData(firstQR));

  // An amount the check refuses: its message, and no request.
  qr = openQR("1,250.5");
  pick(1);
  EXPECT_EQ(qrRequests(), 0u);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->inputs.titleData, "Please enter Valid Amount");
  EXPECT_EQ(dialog()->inputs.descData, "");
}

TEST_F(QRCodeVCTest, ATerminalListedTwiceAsksForOneCode) {
  auto list = *KassioState::shared().terminalListResponse();
  // Index 3 holds T4, so T4 now appears twice in the list.
  list.terminals.push_back(list.terminals.at(3));  // T4 again
  KassioManager::setTerminalList(list);
  qr = openQR();
  pick(2);
  EXPECT_EQ(qrRequests(), 1u);
}

TEST_F(QRCodeVCTest, OnItsOwnTheScreenOpensNoPicker) {
  auto host = std::make_shared<ClosingHost>();
  show(host);
  qr = QRCodeVC::make({.selectedTid = SelectedTid{"T1", "Acme", "Pune"}});
  // Presented rather than pushed, the screen's TID button opens nothing.
  host->present(qr, true);
  settle();
  qr->tidBtnClicked();
  settle();
  EXPECT_EQ(device.window()->topMostScreen(), qr);
}

TEST_F(QRCodeVCTest, ClosingTellsTheDelegateAfterTheScreenHasGone) {
  auto host = std::make_shared<ClosingHost>();
  show(host);
  qr = QRCodeVC::make({});
  qr->delegate = host;
  host->present(qr, true);
  settle();
  // The delegate is told only after the dismissal finishes, so closedWhileShown stays false.
  qr->closeButtonTapped();
  settle();
  EXPECT_EQ(host->closes, 1);
  EXPECT_FALSE(host->closedWhileShown);

  // Without a delegate, closing still dismisses the screen and the host's count does not change.
  auto alone = QRCodeVC::make({});
  host->present(alone, true);
  settle();
  alone->closeButtonTapped();
  settle();
  EXPECT_EQ(host->presentedScreen(), nullptr);
  EXPECT_EQ(host->closes, 1);
}

TEST_F(QRCodeVCTest, SavesAndSharesTheQRCard) {
  qr = openQR();
  qr->downloadBtnAction();
  settle();
  ASSERT_EQ(device.photoLibrary()->savedImages().size(), 1u);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->inputs.titleData, "Saved!");
  EXPECT_EQ(dialog()->inputs.descData, "QR code successfully saved in your Photos");
  dialog()->closeButtonTapped();
  settle();

  device.photoLibrary()->failNextSave("Disk full");
  qr->downloadBtnAction();
  settle();
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->inputs.titleData, "Save error");
  EXPECT_EQ(dialog()->inputs.descData, "Disk full");
  dialog()->closeButtonTapped();
  settle();

  // Both share actions send an image, and the first shared card matches the saved card byte for
  // byte.
  qr->shareButtonTapped();
  qr->newShareButtonAction();
  settle();
  const auto& shared = device.shareSheet()->sharedImages();
  ASSERT_EQ(shared.size(), 2u);
  EXPECT_EQ(shared[0].bytes, device.photoLibrary()->savedImages()[0].bytes) << "the same card";

  // A card that cannot be drawn is not reported as saved, nor shared.
  Platform::current().viewCapture = nullptr;
  qr->downloadBtnAction();
  qr->newShareButtonAction();
  settle();
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->inputs.titleData, "Save error");
  EXPECT_EQ(dialog()->inputs.descData, "The QR code could not be captured.");
  EXPECT_EQ(device.photoLibrary()->savedImages().size(), 1u);
  EXPECT_EQ(device.shareSheet()->sharedImages().size(), 2u);
}

}  // namespace
}  // namespace kassio
