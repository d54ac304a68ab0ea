/*
 * Tests the host's folder-backed photo library and share sheet, and checks that a VirtualHost's
 * directory is removed when the host ends. `save` goes through `Platform::current().photoLibrary`,
 * the way app code does. Each report it keeps is an optional error, where nullopt means success,
 * and reports arrive only when the run loop runs. Saved and shared files get numbered names in a
 * folder under the host's directory. `readFile` and `namesIn` let the tests check what actually
 * landed on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "host/FolderPhotoLibrary.h"
#include "host/FolderShareSheet.h"
#include "host/TestImages.h"
#include "host/VirtualHost.h"
#include "kassio/platform/foundation/Platform.h"
#include "kassio/platform/ui/Screen.h"

namespace kassio::host {
namespace {

using namespace test;
using Reports = std::vector<std::optional<std::string>>;

Bytes readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // The extra parentheses make this a constructor call rather than a function declaration. It
  // reads every byte until end of file.
  return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  // The error_code overload makes a missing or unreadable folder give an empty list instead of
  // throwing.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) names.push_back(entry.path().filename());
  // Sorting makes the comparisons independent of the order the directory is read in.
  std::sort(names.begin(), names.end());
  return names;
}

// Saves through the platform's photo library, as a screen does, keeping each report.
void save(Bytes data, Reports& reports) {
  // `reports` is captured by reference, so it must still exist when the loop runs the callback.
  platform::Platform::current().photoLibrary->saveImage(std::move(data),
                                                        [&reports](auto error) { reports.push_back(error); });
}

TEST(FolderPhotoLibrary, SavesEachImageAsANewFileAndReportsOnlyWhenTheLoopRuns) {
  VirtualHost device;
  // The second image has a different size and colour, so the two files can be told apart by their
  // contents.
  const auto first = pngFile(3, 2), second = pngFile(1, 1, 0xE22853);
  Reports reports;
  save(first, reports);
  save(second, reports);
  EXPECT_TRUE(reports.empty()) << "a save reports inside saveImage";

  device.loop()->runDue();
  EXPECT_EQ(reports, (Reports{std::nullopt, std::nullopt}));
  const auto& saved = device.photoLibrary()->savedImages();
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_TRUE(saved[0].path.is_absolute());
  EXPECT_EQ(saved[0].path.parent_path(), device.directory() / "photos");
  EXPECT_EQ(readFile(saved[0].path), first);
  // `bytes` holds the file's length, which here is the whole PNG.
  EXPECT_EQ(saved[0].bytes, first.size());
  EXPECT_EQ(readFile(saved[1].path), second);
  // In the order saved, and nothing else (no temporary file) left in the folder.
  EXPECT_EQ(namesIn(device.photoLibrary()->folder()), (std::vector<std::string>{"IMG_0001.png", "IMG_0002.png"}));
}

TEST(FolderPhotoLibrary, FailureHookFailsTheNextSaveOnlyAndWritesNothing) {
  VirtualHost device;
  auto& library = *device.photoLibrary();
  Reports reports;
  library.failNextSave("Disk full");
  save(pngFile(2, 2), reports);
  device.loop()->runDue();
  EXPECT_EQ(reports, (Reports{"Disk full"}));
  EXPECT_TRUE(library.savedImages().empty());
  // A failed save leaves no file behind, not even a partial one.
  EXPECT_TRUE(namesIn(library.folder()).empty());

  // This save is made before the hook is set. succeedNextSave then cancels the pending failure, so
  // both saves succeed: two reports of nullopt and two files in total.
  save(pngFile(2, 2), reports);
  library.failNextSave("Disk full");
  library.succeedNextSave();
  save(pngFile(2, 2), reports);
  device.loop()->runDue();
  EXPECT_EQ(reports, (Reports{"Disk full", std::nullopt, std::nullopt}));
  EXPECT_EQ(library.savedImages().size(), 2u);
}

TEST(FolderPhotoLibrary, RefusesDataThatIsNotAPng) {
  VirtualHost device;
  const auto png = pngFile(2, 2);
  // The cases are: empty data, plain text, a JPEG, and the 8-byte PNG signature with no chunks
  // after it. A signature alone is not accepted as a PNG.
  const std::vector<std::pair<const char*, Bytes>> cases{
      {"nothing", {}},
      {"text", bytesOf("hello")},
      {"a JPEG", jpegFile(2, 2)},
      {"the signature alone", Bytes(png.begin(), png.begin() + 8)},
  };
  for (const auto& [what, data] : cases) {
    Reports reports;
    save(data, reports);
    device.loop()->runDue();
    ASSERT_EQ(reports.size(), 1u) << what;
    EXPECT_EQ(reports[0], "The image cannot be saved: its data is not a PNG.") << what;
  }
  EXPECT_TRUE(device.photoLibrary()->savedImages().empty());
}

TEST(FolderPhotoLibrary, KeepsFilesAlreadyInTheFolder) {
  VirtualHost device;
  const auto folder = device.directory() / "kept";
  std::filesystem::create_directories(folder);
  // An existing IMG_0001.png must be left alone, so the library takes the next free number, 0002.
  std::ofstream(folder / "IMG_0001.png") << "an earlier photo";
  FolderPhotoLibrary library(folder);
  Reports reports;
  library.saveImage(pngFile(2, 2), [&](auto error) { reports.push_back(error); });
  device.loop()->runDue();
  EXPECT_EQ(reports, (Reports{std::nullopt}));
  EXPECT_EQ(readFile(folder / "IMG_0001.png"), bytesOf("an earlier photo"));
  ASSERT_EQ(library.savedImages().size(), 1u);
  EXPECT_EQ(library.savedImages()[0].path, folder / "IMG_0002.png");
}

TEST(FolderPhotoLibrary, ReportsTheOperatingSystemsErrorWhenTheFolderCannotBeMade) {
  VirtualHost device;
  // A regular file in the path makes creating the folder fail with ENOTDIR. The report is the
  // system's own message for that code.
  std::ofstream(device.directory() / "a file") << "in the way";
  FolderPhotoLibrary library(device.directory() / "a file" / "photos");
  Reports reports;
  library.saveImage(pngFile(2, 2), [&](auto error) { reports.push_back(error); });
  device.loop()->runDue();
  EXPECT_EQ(reports, (Reports{std::error_code(ENOTDIR, std::system_category()).message()}));
  EXPECT_TRUE(library.savedImages().empty());
}

TEST(FolderShareSheet, SharedImagesGoToTheOutboxAndOtherDataIsRefused) {
  VirtualHost device;
  platform::Screen presenter;
  auto& sheet = *platform::Platform::current().shareSheet;
  const auto png = pngFile(4, 4);
  // A share reports through lastError right away; the loop is not run.
  sheet.shareImage(png, presenter, nullptr, true);
  EXPECT_EQ(device.shareSheet()->lastError(), std::nullopt);
  sheet.shareImage(bytesOf("not an image"), presenter, nullptr, true);
  EXPECT_EQ(device.shareSheet()->lastError(), "the shared data is not a PNG");

  const auto& shared = device.shareSheet()->sharedImages();
  ASSERT_EQ(shared.size(), 1u);
  // Shared images go to an outbox of their own, numbered from SHARED_0001, and never into the
  // photo library.
  EXPECT_EQ(shared[0].path, device.directory() / "outbox" / "SHARED_0001.png");
  EXPECT_EQ(shared[0].bytes, png.size());
  EXPECT_EQ(readFile(shared[0].path), png);
  EXPECT_TRUE(device.photoLibrary()->savedImages().empty());
}

TEST(VirtualHostFolders, RemovedWhenTheHostEnds) {
  std::filesystem::path directory;
  {
    VirtualHost device;
    directory = device.directory();
    platform::Screen presenter;
    device.shareSheet()->shareImage(pngFile(1, 1), presenter, nullptr, false);
    ASSERT_TRUE(std::filesystem::exists(directory / "outbox"));
  }
  EXPECT_FALSE(std::filesystem::exists(directory));
}

}  // namespace
}  // namespace kassio::host
