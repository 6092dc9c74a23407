// The desktop's share sheet keeps each shared file, whole, in its folder.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/device/DesktopShareSheet.h"
#include "tests/support/TempFolder.h"

namespace brisko {
namespace {

class DesktopShareSheetTest : public ::testing::Test {
 protected:
  void SetUp() override { mDir = brisko::testing::MakeTempFolder("brisko-desktop-share"); }
  void TearDown() override { std::filesystem::remove_all(mDir); }

  // The stream is a temporary, closed at the end of its statement, so the bytes are in the file
  // before the path is returned. Writing to a name already in use replaces the old contents.
  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = mDir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // A file that can't be opened reads as an empty string, so comparing with non-empty text also
  // proves that the file exists.
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  ShareRequest Picture(const std::filesystem::path& path) { return {path.string(), "image/png", "My score", ""}; }

  std::filesystem::path mDir;
};

TEST_F(DesktopShareSheetTest, EachShareIsKeptWholeUnderANameNoEarlierShareTook) {
  DesktopShareSheet sheet(mDir / "Shared");
  const std::filesystem::path picture = Write("brisko.png", "first");
  const ShareResult first = sheet.Share(Picture(picture));
  // The same source path now holds other bytes, so the first saved file can still read "first"
  // only if it is a copy of its own.
  Write("brisko.png", "second");
  const ShareResult second = sheet.Share(Picture(picture));

  ASSERT_TRUE(first.shared);
  ASSERT_TRUE(second.shared);
  EXPECT_EQ(first.savedTo, (mDir / "Shared" / "brisko.png").string());
  // The number goes before the extension, and the second share of a name gets 2.
  EXPECT_EQ(second.savedTo, (mDir / "Shared" / "brisko-2.png").string());
  EXPECT_EQ(Read(first.savedTo), "first") << "a later share never overwrites an earlier one";
  EXPECT_EQ(Read(second.savedTo), "second");
  for (const auto& entry : std::filesystem::directory_iterator(mDir / "Shared")) {
    EXPECT_NE(entry.path().extension(), ".part") << "a partial copy was left behind";
  }
}

TEST_F(DesktopShareSheetTest, AMissingFileOrAnUnusableFolderIsAProblemAndWritesNothing) {
  DesktopShareSheet missing(mDir / "Shared");
  const ShareResult gone = missing.Share(Picture(mDir / "nothing.png"));
  EXPECT_FALSE(gone.shared);
  EXPECT_NE(gone.problem.find("nothing.png"), std::string::npos) << gone.problem;
  // The shared folder itself must not appear when there was nothing to put in it.
  EXPECT_FALSE(std::filesystem::exists(mDir / "Shared"));

  // The folder's place is taken by a file.
  Write("Blocked", "not a folder");
  DesktopShareSheet blocked(mDir / "Blocked");
  // The picture exists this time, so only the blocked folder can be the cause of the refusal.
  const ShareResult refused = blocked.Share(Picture(Write("brisko.png", "x")));
  EXPECT_FALSE(refused.shared);
  EXPECT_FALSE(refused.problem.empty());
  EXPECT_EQ(Read(mDir / "Blocked"), "not a folder");
}

}  // namespace
}  // namespace brisko
