/*
 * Checks that the receipt can be saved and shared as an image. dwonloadButtonAction posts its work
 * to the main loop, and there the receipt's top stack is captured with the bank branding shown.
 * The branding is then hidden again, the PNG is written to the virtual photo library, and a result
 * dialog opens. The fixture builds one cash receipt inside a navigation controller and loads it.
 * The saved picture's pixel size is compared with a fresh layout of the same view tree at three
 * times scale.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "host/ScreenRenderer.h"
#include "host/VirtualHost.h"
#include "kassio/entry/KassioState.h"
#include "kassio/platform/ui/NavigationController.h"
#include "kassio/status/PaymentModesStatusVC.h"
#include "kassio/ui/VedavUzAlertViewControllerViewController.h"
#include "render/RenderTestSupport.h"

namespace kassio {
namespace {

using namespace platform;

// Reads the whole file in binary; if it cannot be opened, the iterators meet at once and the
// vector is empty.
std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ReceiptImageTest : public ::testing::Test {
 protected:
  ReceiptImageTest() {
    KassioState::shared().appFont = AppFont{};
    screen = PaymentModesStatusVC::make({.data = std::make_shared<PaymentModeStatusDataModel>(PaymentModeStatusDataModel::Fields{
                                             .amount = "1500", .paymentMode = "Cash", .status = "Success",
                                             .terminalID = "T1001", .date = "31-12-2023 23:59:00"})});
    device.window()->setRootScreen(std::make_shared<NavigationController>(screen));
    device.loop()->runDue();
  }

  using Dialog = VedavUzAlertViewControllerViewController;
  // Null when the top-most screen is not this dialog type, so callers assert before reading it.
  std::shared_ptr<Dialog> dialog() const { return std::dynamic_pointer_cast<Dialog>(device.window()->topMostScreen()); }

  host::VirtualHost device;
  std::shared_ptr<PaymentModesStatusVC> screen;
};

TEST_F(ReceiptImageTest, SavesTheBrandedReceiptAtItsBoundsTimesTheScreenScale) {
  screen->dwonloadButtonAction();
  EXPECT_TRUE(device.photoLibrary()->savedImages().empty()) << "the work is posted to the main loop";
  device.loop()->runDue();

  const auto& saved = device.photoLibrary()->savedImages();
  ASSERT_EQ(saved.size(), 1u);
  // After capture the screen returns to its on-screen look: branding hidden, height constraint
  // zero, corners rounded to 8.
  EXPECT_TRUE(screen->bgStackView->hidden) << "the branding goes away again";
  EXPECT_EQ(screen->viewHightConstraint->constant, 0);
  EXPECT_EQ(screen->viewTopSection->cornerRadius, 8);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->inputs.titleData, "Saved!");

  host::Picture picture(fileBytes(saved[0].path));
  // The receipt laid out as it was captured, with the bank's branding on top.
  for (View* branding : std::initializer_list<View*>{&*screen->bgStackView, &*screen->orvelloLogoView,
                                                    &*screen->velbankLogoView, &*screen->shTopLineView,
                                                    &*screen->shBottomLineView})
    branding->hidden = false;
  // Together with the unhidden branding, this rebuilds the tree as it was captured, so the layout
  // below measures the same content.
  screen->viewTopSection->cornerRadius = 0;
  host::ScreenRenderer renderer;
  auto bounds = renderer.layout().layout(*screen->topStackView, {358, 0}).frame.size;
  EXPECT_EQ(bounds.width, 358);
  // Example: a layout width of 358 points becomes 358 × 3 = 1074 pixels in the picture.
  EXPECT_EQ(picture.width(), static_cast<int>(bounds.width * 3));
  EXPECT_NEAR(picture.height(), bounds.height * 3, 1);  // whole pixels
}

TEST_F(ReceiptImageTest, ReportsThePlatformsOwnErrorAndSharesTheSameImage) {
  // Only the next save fails, and it reports the given message, which the dialog shows as its
  // description.
  device.photoLibrary()->failNextSave("Disk full");
  screen->dwonloadButtonAction();
  device.loop()->runDue();
  EXPECT_TRUE(device.photoLibrary()->savedImages().empty());
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->inputs.titleData, "Save error");
  EXPECT_EQ(dialog()->inputs.descData, "Disk full");
  dialog()->closeButtonTapped();
  device.loop()->runDue();

  // Save and share run in the same loop pass, and their files hold equal bytes, so both paths use
  // one captured image.
  screen->dwonloadButtonAction();
  screen->shareButtonAction();
  device.loop()->runDue();
  ASSERT_EQ(device.photoLibrary()->savedImages().size(), 1u);
  ASSERT_EQ(device.shareSheet()->sharedImages().size(), 1u);
  EXPECT_EQ(fileBytes(device.photoLibrary()->savedImages()[0].path),
            fileBytes(device.shareSheet()->sharedImages()[0].path));
}

}  // namespace
}  // namespace kassio
