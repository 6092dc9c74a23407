// Sharing the leaderboard from the menu: the board is captured with the
// game's name over its top and without the close button, and the share
// button comes back once the picture is handed over.
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/device/ShareSheet.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Image.h"
#include "tests/game/menu/MenuFixture.h"
#include "tests/support/ShareFolder.h"

namespace brisko {
namespace {

class LeaderboardShareTest : public testing::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    mShared.emplace("brisko-board-share");
    mEngine.AddModule(mRenderer);
  }
  void TearDown() override {
    mEngine.RemoveModule(mRenderer);
    mShared.reset();
    MenuFixture::TearDown();
  }

  NullRenderer mRenderer;
  std::optional<testing::ShareFolder> mShared;
};

TEST_F(LeaderboardShareTest, TheBoardIsSharedUnderTheGamesNameWithoutTheCloseButton) {
  LogIn("771234581");
  OpenMenu();
  Press("LeaderboardBtn");
  Settle();
  ASSERT_TRUE(Shown("LeaderboardDialog/LBShareBtn"));
  EXPECT_FALSE(Shown("LeaderboardDialog/LBImageScreen"));
  const Image& close = *mDriver->Find("Canvas/CloseButton")->GetComponent<Image>();
  const auto shares = ShareSheet::shareCount();

  Press("LeaderboardDialog/LBShareBtn");
  EXPECT_TRUE(Shown("LeaderboardDialog/LBImageScreen"));
  EXPECT_FALSE(Shown("LeaderboardDialog/LBShareBtn"));
  EXPECT_FALSE(close.enabled()) << "the close button is kept out of the picture";
  Settle(0.2);
  EXPECT_EQ(ShareSheet::shareCount(), shares + 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(mShared->dir() / "Shared" / "brisko.png"));
  EXPECT_FALSE(Shown("LeaderboardDialog/LBImageScreen"));
  EXPECT_TRUE(Shown("LeaderboardDialog/LBShareBtn"));
  EXPECT_TRUE(close.enabled());
}

}  // namespace
}  // namespace brisko
