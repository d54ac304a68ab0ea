/*
 * Tests the driver's "photos" command, which decides how following photo-library saves end, and
 * its "outbox" command, which lists the files saved or shared and counts other outward actions.
 * Saves go straight through the platform's photo library, and their completion reports are
 * gathered in reports and checked only after a later driver command. Outbox entries are checked
 * against the real files they name on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/TestImages.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/ui/PhotoLibrary.h"
#include "kassio/platform/ui/Screen.h"
#include "kassio/platform/ui/ShareSheet.h"
#include "sim/ScriptDriver.h"

namespace kassio::sim {
namespace {

using Json = nlohmann::ordered_json;
using platform::Platform;

class PlatformOutboxTest : public ::testing::Test {
 protected:
  Json run(const std::string& command) { return driver.run(Json::parse(command), ++line); }
  // Saves through the platform's photo library, as a screen does; the report comes with the
  // next driver command.
  void save(const host::test::Bytes& png) {
    // Each report is nullopt for a successful save or holds the error text; the callback captures
    // this, so reports belongs to the fixture.
    Platform::current().photoLibrary->saveImage(png, [this](auto error) { reports.push_back(error); });
  }

  ScriptDriver driver;
  int line = 0;
  std::vector<std::optional<std::string>> reports;
};

TEST_F(PlatformOutboxTest, PhotosDecidesHowTheNextSaveEndsAndOutboxListsWhatWentOut) {
  ASSERT_EQ(run(R"({"do":"start"})")["ok"], true);
  const auto png = host::test::pngFile(3, 3);
  // Everything after "error:", including a further colon, becomes the report's text unchanged.
  EXPECT_EQ(run(R"({"do":"photos","result":"error:Disk full: 0 bytes left"})")["ok"], true);
  save(png);
  run(R"({"do":"nav"})");
  // With no photos command in between, this save succeeds: the error setting covered only the one
  // save before.
  save(png);
  run(R"({"do":"photos","result":"error:Disk full"})");
  // A later setting replaces an unused earlier one, so "success" overrides "Disk full" for the
  // next save.
  run(R"({"do":"photos","result":"success"})");
  save(png);
  run(R"({"do":"nav"})");
  EXPECT_EQ(reports, (std::vector<std::optional<std::string>>{"Disk full: 0 bytes left", std::nullopt, std::nullopt}));

  platform::Screen presenter;
  Platform::current().shareSheet->shareImage(png, presenter, nullptr, true);
  const Json outbox = run(R"({"do":"outbox"})")["result"];
  // Three saves give two photos: the save that ended in an error is not in the outbox.
  ASSERT_EQ(outbox["photos"].size(), 2u);
  ASSERT_EQ(outbox["shared"].size(), 1u);
  // Every entry's path is absolute, and the file's size on disk equals both its "bytes" and the
  // PNG's size.
  for (const auto& file : {outbox["photos"][0], outbox["photos"][1], outbox["shared"][0]}) {
    const std::filesystem::path path = file["path"].get<std::string>();
    EXPECT_TRUE(path.is_absolute()) << path;
    EXPECT_EQ(file["bytes"], png.size());
    EXPECT_EQ(std::filesystem::file_size(path), png.size()) << path;
  }
  // Each save gets its own file.
  EXPECT_NE(outbox["photos"][0]["path"], outbox["photos"][1]["path"]);
  EXPECT_EQ(outbox["urls"], Json::array());
  EXPECT_EQ(outbox["settingsOpened"], 0);
  EXPECT_EQ(outbox["reviewsRequested"], 0);
}

TEST_F(PlatformOutboxTest, PhotosTakesSuccessOrAnErrorTextOnly) {
  const std::string refusal = "photos: result must be \"success\" or \"error:\" followed by the error text";
  // "error:" with no text, a wrongly cased "Success", another word or an empty text share one
  // refusal; a non-text or missing result gets a type message.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"do":"photos","result":"error:"})", refusal},
      {R"({"do":"photos","result":"Success"})", refusal},
      {R"({"do":"photos","result":"failure"})", refusal},
      {R"({"do":"photos","result":""})", refusal},
      {R"({"do":"photos","result":true})", "photos: result must be a text"},
      {R"({"do":"photos"})", "photos: result must be a text"},
  };
  for (const auto& [command, error] : cases) {
    const Json result = run(command);
    EXPECT_EQ(result["ok"], false) << command;
    EXPECT_EQ(result.value("error", ""), error) << command;
  }
  save(host::test::pngFile(1, 1));
  run(R"({"do":"nav"})");
  // After only refused commands the save still succeeds, so a refused command leaves the next
  // save's outcome as it was.
  EXPECT_EQ(reports, (std::vector<std::optional<std::string>>{std::nullopt})) << "a refused command changed the next save";
}

}  // namespace
}  // namespace kassio::sim
