#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/VirtualHost.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/TextField.h"
#include "kassio/ui/VedavUzAlertViewControllerViewController.h"

namespace kassio {

// A popup presented over a plain root screen on the test host, as its creator presents it;
// what its closures hand over is logged.
class PopupTest : public ::testing::Test {
 protected:
  void SetUp() override { device.window()->setRootScreen(root); }

  void present(const std::shared_ptr<platform::Screen>& popup) {
    ASSERT_TRUE(root->present(popup, true));
    device.loop()->runDue();
  }
  // Types as a person does: editing begins, each character is offered, editing ends.
  static void typeInto(platform::TextField& field, const std::string& text) {
    ASSERT_TRUE(field.becomeFirstResponder());
    for (char c : text) field.offerAppend(std::string(1, c));
    field.resignFirstResponder();
  }
  void settle() { device.loop()->runDue(); }
  std::shared_ptr<VedavUzAlertViewControllerViewController> topDialog() const {
    return std::dynamic_pointer_cast<VedavUzAlertViewControllerViewController>(device.window()->topMostScreen());
  }

  host::VirtualHost device;
  std::shared_ptr<platform::Screen> root = std::make_shared<platform::Screen>();
  std::vector<std::string> calls;  // "completion:<text>", "close", "tid"
};

}  // namespace kassio
