/*
 * Tests the host's contacts service, its contact picker screen and its recording URL opener, all
 * reached through a VirtualHost. The fixture sets a root screen on the device's window.
 * `openPicker` asks the contacts service to present the picker over that root, with a PickerLog as
 * its delegate. It then runs the due loop tasks so the picker actually appears, and returns the
 * picker. Access answers, delegate calls and URL results arrive only when the run loop runs, so
 * the tests check each one both before and after `runDue`.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "host/ContactPickerScreen.h"
#include "host/FileContacts.h"
#include "host/RecordingUrlOpener.h"
#include "host/VirtualHost.h"
#include "kassio/platform/ui/Label.h"

namespace kassio::host {
namespace {

using platform::Contact;
using platform::ContactsAuthorizationStatus;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes down how the picker ended.
class PickerLog final : public platform::ContactPickerDelegate {
 public:
  // Keeps each picked contact in order, so a test can compare the whole list.
  void contactPickerDidSelectContact(const Contact& contact) override { picked.push_back(contact); }
  void contactPickerDidCancel() override { ++cancels; }
  std::vector<Contact> picked;
  int cancels = 0;
};

class ContactsTest : public ::testing::Test {
 protected:
  void SetUp() override { device.window()->setRootScreen(root); }
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // next read.
  void writeContacts(const std::string& json) { std::ofstream(device.contacts()->file()) << json; }
  std::shared_ptr<ContactPickerScreen> openPicker() {
    device.contacts()->presentPicker(*root, log, true);
    device.loop()->runDue();
    // This is null when the presented screen is not a ContactPickerScreen, which the tests catch
    // with ASSERT_NE.
    return std::dynamic_pointer_cast<ContactPickerScreen>(root->presentedScreen());
  }

  VirtualHost device;
  std::shared_ptr<platform::Screen> root = std::make_shared<platform::Screen>();
  std::shared_ptr<PickerLog> log = std::make_shared<PickerLog>();
};

TEST_F(ContactsTest, TheFirstRequestAsksThePersonAndLaterOnesHearTheirDecision) {
  struct Case {
    ContactsAuthorizationStatus before;
    bool grant;
    bool answer;
    ContactsAuthorizationStatus after;
  };
  // Each case gives the starting status, whether the host grants a request, the answer expected
  // and the status afterwards. Only notDetermined takes the grant decision. Denied and restricted
  // answer false even when the host would grant. Authorized answers true even when it would not.
  const Case cases[] = {
      {ContactsAuthorizationStatus::notDetermined, true, true, ContactsAuthorizationStatus::authorized},
      {ContactsAuthorizationStatus::notDetermined, false, false, ContactsAuthorizationStatus::denied},
      {ContactsAuthorizationStatus::denied, true, false, ContactsAuthorizationStatus::denied},
      {ContactsAuthorizationStatus::restricted, true, false, ContactsAuthorizationStatus::restricted},
      {ContactsAuthorizationStatus::authorized, false, true, ContactsAuthorizationStatus::authorized},
  };
  auto& contacts = *device.contacts();
  EXPECT_EQ(contacts.authorizationStatus(), ContactsAuthorizationStatus::notDetermined);
  for (const auto& c : cases) {
    contacts.setAuthorizationStatus(c.before);
    contacts.setGrantOnRequest(c.grant);
    std::optional<bool> answer;
    // The callback captures `answer` by reference, which is safe because the loop runs before the
    // loop body ends.
    contacts.requestAccess([&](bool granted) { answer = granted; });
    EXPECT_EQ(answer, std::nullopt);  // never inside the call
    device.loop()->runDue();
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(contacts.authorizationStatus(), c.after);
  }
}

TEST_F(ContactsTest, ThePickerListsTheFileAndTellsTheDelegateAfterItHasGone) {
  // The second contact has only a given name, and it still becomes a row.
  writeContacts(R"([{"givenName":"Asha","familyName":"Rao","phoneNumbers":["+91 98765-43210","022 2345"]},
                    {"givenName":"Ravi"}])");
  auto picker = openPicker();
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(picker->tableView->rows().size(), 2u);
  EXPECT_TRUE(picker->emptyLabel->hidden);
  std::vector<std::string> texts;
  picker->view()->visibleTexts(texts);
  // The expected order is the title, then the cancel button, then each row's given name followed
  // by its phone numbers joined with a newline. The number-less row shows only its name.
  EXPECT_THAT(texts, ElementsAre("Contacts", "Cancel", "Asha", "+91 98765-43210\n022 2345", "Ravi"));

  // selectRow reports success at once, but the delegate hears of the pick only on the next loop
  // run, after the picker is dismissed.
  ASSERT_TRUE(picker->tableView->selectRow(0));
  EXPECT_THAT(log->picked, IsEmpty());
  device.loop()->runDue();
  EXPECT_THAT(log->picked, ElementsAre(Contact{"Asha", "Rao", {"+91 98765-43210", "022 2345"}}));
  EXPECT_EQ(root->presentedScreen(), nullptr);
  // Once the picker has answered with a pick, a later cancel returns false and adds no cancel to
  // the log.
  EXPECT_FALSE(picker->cancel());  // it answers once
  device.loop()->runDue();
  EXPECT_EQ(log->cancels, 0);
}

TEST_F(ContactsTest, CancelTellsTheDelegateAndAGoneDelegateHearsNothing) {
  auto picker = openPicker();
  ASSERT_NE(picker, nullptr);
  EXPECT_FALSE(picker->emptyLabel->hidden);  // no contacts file: an empty book
  picker->cancelButton->tap();
  device.loop()->runDue();
  EXPECT_EQ(log->cancels, 1);

  picker = openPicker();
  // With the fixture's pointer to the delegate dropped, the pick below still succeeds and the
  // picker is still dismissed.
  log.reset();
  EXPECT_TRUE(picker->pick(Contact{"Asha", "", {"98765"}}));
  device.loop()->runDue();
  EXPECT_EQ(root->presentedScreen(), nullptr);
}

TEST_F(ContactsTest, AFileThatIsNotAListOfContactsIsRefusedWhole) {
  // Each case pairs a bad file with the end of its error message, and contacts are counted from 1.
  // One bad entry makes readContacts return nothing at all, not the good entries before it.
  const std::pair<const char*, const char*> cases[] = {
      {"not json", "not a JSON list of contacts"},
      {R"({"givenName":"Asha"})", "not a JSON list of contacts"},
      {R"([{"givenName":"Asha"}, 5])", "contact 2 is not an object"},
      {R"([{"familyName":"Rao"}])", "contact 1 has no givenName"},
      {R"([{"givenName":7}])", "contact 1: givenName must be a text"},
      {R"([{"givenName":"Asha","phoneNumbers":"98765"}])", "contact 1: phoneNumbers must be a list of texts"},
      {R"([{"givenName":"Asha","phoneNumbers":[98765]}])", "contact 1: phoneNumbers must be a list of texts"},
  };
  for (const auto& [json, reason] : cases) {
    writeContacts(json);
    EXPECT_THAT(device.contacts()->readContacts(), IsEmpty()) << json;
    ASSERT_TRUE(device.contacts()->lastError()) << json;
    EXPECT_THAT(*device.contacts()->lastError(), ::testing::EndsWith(reason));
  }
  // A null familyName reads as an empty name, and a successful read clears the error left by the
  // last bad case.
  writeContacts(R"([{"givenName":"Asha","familyName":null}])");
  EXPECT_EQ(device.contacts()->readContacts(), (std::vector<Contact>{{"Asha", "", {}}}));
  EXPECT_EQ(device.contacts()->lastError(), std::nullopt);
}

TEST(RecordingUrlOpener, KeepsWhatItOpensAndRefusesWhatIsNotAUrl) {
  VirtualHost device;
  auto& opener = *device.urlOpener();
  // Each URL is paired with whether it counts as openable. Refused cases include an empty string,
  // no scheme, an empty scheme, nothing after the colon, a scheme starting with a digit, a space,
  // a control character and a non-ASCII host.
  const std::pair<const char*, bool> cases[] = {
      {"https://velbank.example/pay?id=7#top", true},
      {"tel:+919876543210", true},
      {"orvello://payments/home", true},
      {"", false},
      {"no scheme", false},
      {"://missing", false},
      {"https:", false},
      {"1http://x", false},
      {"https://velbank.example/a b", false},
      {"https://velbank.example/\n", false},
      {"https://bänk.example", false},
  };
  std::vector<bool> answers;
  for (const auto& [url, openable] : cases) {
    // Results for all the calls queue up, and they are delivered in call order on the single
    // runDue below.
    opener.openUrl(url, [&answers](bool opened) { answers.push_back(opened); });
    EXPECT_EQ(RecordingUrlOpener::isOpenableUrl(url), openable) << url;
  }
  EXPECT_THAT(answers, IsEmpty());  // never inside the call
  device.loop()->runDue();
  EXPECT_THAT(answers, ElementsAre(true, true, true, false, false, false, false, false, false, false, false));
  // Only the openable URLs are recorded.
  EXPECT_THAT(opener.openedUrls(),
              ElementsAre("https://velbank.example/pay?id=7#top", "tel:+919876543210", "orvello://payments/home"));

  EXPECT_EQ(opener.settingsOpened(), 0);
  // Unlike openUrl, the settings count is checked without running the loop.
  opener.openApplicationSettings();
  opener.openApplicationSettings();
  EXPECT_EQ(opener.settingsOpened(), 2);
}

}  // namespace
}  // namespace kassio::host
