// Sharing the leaderboard from the menu: the board is captured with the
// game's name over its top and without the close button, and the share
// button comes back once the picture is handed over.
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/device/DesktopShareSheet.h"
#include "platform/device/Files.h"
#include "platform/device/ShareSheet.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/Image.h"
#include "tests/menu/MenuFixture.h"

namespace brisko {
namespace {

// Adds to the menu fixture what a share needs: a directory of the test's own, a share sheet that
// delivers into it, and a renderer in the engine.
class LeaderboardShareTest : public testing::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // The process id keeps test programs that run at the same time out of each other's directory.
    mDir = std::filesystem::temp_directory_path() / ("brisko-board-share-" + std::to_string(getpid()));
    // A picture left by an earlier process with the same id would satisfy the file check at the
    // end of the test.
    std::filesystem::remove_all(mDir);
    std::filesystem::create_directories(mDir);
    Files::SetPersistentDataPath(mDir);
    ShareSheet::Install(std::make_unique<DesktopShareSheet>(mDir / "Shared"));
    ScreenCapture::Reset();
    mEngine.AddModule(mRenderer);
  }
  // The renderer is a member of this class and is destroyed before the engine of the base fixture,
  // so it has to leave the engine here. The directory goes last, once the share sheet that writes
  // into it is gone.
  void TearDown() override {
    mEngine.RemoveModule(mRenderer);
    ShareSheet::Install(nullptr);
    MenuFixture::TearDown();
    std::filesystem::remove_all(mDir);
  }

  NullRenderer mRenderer;
  std::filesystem::path mDir;
};

TEST_F(LeaderboardShareTest, TheBoardIsSharedUnderTheGamesNameWithoutTheCloseButton) {
  LogIn("771234581");
  OpenMenu();
  Press("LeaderboardBtn");
  Settle();
  ASSERT_TRUE(Shown("LeaderboardDialog/LBShareBtn"));
  EXPECT_FALSE(Shown("LeaderboardDialog/LBImageScreen"));
  const Image& close = *mDriver->Find("Canvas/CloseButton")->GetComponent<Image>();
  // The count belongs to the class and not to one test, so the check compares it with its value
  // before the press.
  const auto shares = ShareSheet::shareCount();

  Press("LeaderboardDialog/LBShareBtn");
  EXPECT_TRUE(Shown("LeaderboardDialog/LBImageScreen"));
  EXPECT_FALSE(Shown("LeaderboardDialog/LBShareBtn"));
  EXPECT_FALSE(close.enabled()) << "the close button is kept out of the picture";
  Settle(0.2);
  EXPECT_EQ(ShareSheet::shareCount(), shares + 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(mDir / "Shared" / "brisko.png"));
  EXPECT_FALSE(Shown("LeaderboardDialog/LBImageScreen"));
  EXPECT_TRUE(Shown("LeaderboardDialog/LBShareBtn"));
  EXPECT_TRUE(close.enabled());
}

}  // namespace
}  // namespace brisko
