/*
 * Tests the simulator driver's "contacts", "pickContact" and "outbox" commands by calling the
 * platform's contacts service and URL opener directly, then checking the driver's JSON replies and
 * the platform's state. SetUp requires a successful "start" before any other command runs, and run
 * gives each command the next line number. A PickerLog delegate records every picker outcome in
 * order, so one vector shows both the phones of a pick and a marker for a cancel. After a request
 * or a picker action, the tests run a further driver command before checking what arrived.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/ui/ContactsService.h"
#include "kassio/platform/ui/UrlOpener.h"
#include "kassio/platform/ui/Window.h"
#include "sim/ScriptDriver.h"

namespace kassio::sim {
namespace {

using Json = nlohmann::ordered_json;
using platform::Platform;
using ::testing::ElementsAre;

// Writes down how the picker ended, as the details form hears it.
class PickerLog final : public platform::ContactPickerDelegate {
 public:
  // Keeps only the phone numbers, in the order the pick gave them; other contact fields are
  // dropped.
  void contactPickerDidSelectContact(const platform::Contact& contact) override {
    picked.push_back(contact.phoneNumbers);
  }
  // A cancel is stored as the one-element list {"cancel"}, so picks and cancels share one ordered
  // record.
  void contactPickerDidCancel() override { picked.push_back({"cancel"}); }
  std::vector<std::vector<std::string>> picked;
};

class ContactsCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(run(R"({"do":"start"})")["ok"], true); }
  Json run(const std::string& command) { return driver.run(Json::parse(command), ++line); }
  // Opens the picker over the top screen, as a screen of the module does.
  void openPicker() {
    // topMostScreen is dereferenced unchecked, so this relies on the start in SetUp having put a
    // screen on top.
    Platform::current().contacts->presentPicker(*Platform::current().window->topMostScreen(), log, true);
  }
  // Reads the status from the platform rather than through a driver command, so it shows what a
  // contacts command actually set.
  platform::ContactsAuthorizationStatus status() const { return Platform::current().contacts->authorizationStatus(); }

  ScriptDriver driver;
  int line = 0;
  std::shared_ptr<PickerLog> log = std::make_shared<PickerLog>();
};

TEST_F(ContactsCommandsTest, ContactsSetsTheStatusAndWhatARequestAnswers) {
  EXPECT_EQ(status(), platform::ContactsAuthorizationStatus::notDetermined);
  EXPECT_EQ(run(R"({"do":"contacts","status":"restricted"})")["ok"], true);
  EXPECT_EQ(status(), platform::ContactsAuthorizationStatus::restricted);

  // notDetermined with grant false decides the next request: it answers false and the status moves
  // to denied.
  ASSERT_EQ(run(R"({"do":"contacts","status":"notDetermined","grant":false})")["ok"], true);
  std::vector<bool> answers;
  Platform::current().contacts->requestAccess([&](bool granted) { answers.push_back(granted); });
  // Another driver command is run before the answer is checked.
  run(R"({"do":"nav"})");
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_EQ(status(), platform::ContactsAuthorizationStatus::denied);

  // An unknown status name, a missing status and a grant that is not a boolean are each refused.
  for (const char* bad : {R"({"do":"contacts","status":"allowed"})", R"({"do":"contacts"})",
                          R"({"do":"contacts","status":"denied","grant":"yes"})"})
    EXPECT_EQ(run(bad)["ok"], false) << bad;
  // The refused commands left the status at denied.
  EXPECT_EQ(status(), platform::ContactsAuthorizationStatus::denied);
}

TEST_F(ContactsCommandsTest, PickContactAnswersTheOpenPickerAndFailsWithoutOne) {
  // Before any picker is open, pickContact fails with exactly this text.
  EXPECT_EQ(run(R"({"do":"pickContact","phones":["+91 98765-43210"]})")["error"],
            "pickContact: no contact picker is open");
  openPicker();
  // nav's "presented" lists the screen the picker put up.
  EXPECT_EQ(run(R"({"do":"nav"})")["result"]["presented"], Json::parse(R"(["ContactPickerScreen"])"));
  // Missing phones, phones not an array, a non-text phone and a non-boolean cancel are refused
  // while the picker stays open for the next valid command.
  for (const char* bad : {R"({"do":"pickContact"})", R"({"do":"pickContact","phones":"98765"})",
                          R"({"do":"pickContact","phones":[98765]})", R"({"do":"pickContact","cancel":1})"})
    EXPECT_EQ(run(bad)["ok"], false) << bad;
  // A pick hands both phones to the delegate in the written order and dismisses the picker, so
  // nothing is presented afterwards.
  EXPECT_EQ(run(R"({"do":"pickContact","phones":["+91 98765-43210","022 2345"]})")["ok"], true);
  EXPECT_EQ(run(R"({"do":"nav"})")["result"]["presented"], Json::array());

  openPicker();
  EXPECT_EQ(run(R"({"do":"pickContact","cancel":true})")["ok"], true);
  EXPECT_THAT(log->picked, ElementsAre(std::vector<std::string>{"+91 98765-43210", "022 2345"},
                                       std::vector<std::string>{"cancel"}));
}

TEST_F(ContactsCommandsTest, OutboxListsTheUrlsOpenedAndCountsTheSettingsPage) {
  // Opening "not a url" leaves no entry; only the valid URL is listed, and the settings page is
  // counted rather than listed.
  Platform::current().urlOpener->openUrl("https://velbank.example/help");
  Platform::current().urlOpener->openUrl("not a url");
  Platform::current().urlOpener->openApplicationSettings();
  const Json outbox = run(R"({"do":"outbox"})")["result"];
  EXPECT_EQ(outbox["urls"], Json::parse(R"(["https://velbank.example/help"])"));
  EXPECT_EQ(outbox["settingsOpened"], 1);
}

}  // namespace
}  // namespace kassio::sim
