// Sharing the leaderboard from the menu: the board is captured with the
// game's name over its top and without its back button, and the share
// button comes back once the picture is handed over.
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/device/ShareSheet.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/RectLayout.h"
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

TEST_F(LeaderboardShareTest, TheBoardIsSharedUnderTheGamesNameWithoutItsBackButton) {
  LogIn("771234581");
  OpenMenu();
  Press("LeaderboardBtn");
  Settle();
  ASSERT_TRUE(Shown("LeaderboardDialog/LBShareBtn"));
  EXPECT_FALSE(Shown("LeaderboardDialog/LBImageScreen"));
  const auto shares = ShareSheet::shareCount();
  const auto rectOf = [this](const char* path) {
    return mDriver->Find(std::string("Canvas/LeaderboardDialog/") + path)->GetComponent<RectLayout>()->GetScreenRect();
  };

  Press("LeaderboardDialog/LBShareBtn");
  EXPECT_TRUE(Shown("LeaderboardDialog/LBImageScreen"));
  EXPECT_FALSE(Shown("LeaderboardDialog/LBShareBtn"));
  EXPECT_FALSE(Shown("LeaderboardDialog/BackButton")) << "the back button is kept out of the picture";
  // The game's name covers the title, and ends above the player's own best.
  const ScreenRect band = rectOf("LBImageScreen");
  EXPECT_GE(band.yMax(), rectOf("Title").yMax());
  EXPECT_LE(band.y, rectOf("Title").y);
  for (const char* best : {"YourBest", "CurrentUserName", "CurrentUserHighScore"}) {
    EXPECT_GE(band.y, rectOf(best).yMax()) << best << " is cut by the band";
  }
  Settle(0.2);
  EXPECT_EQ(ShareSheet::shareCount(), shares + 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(mShared->dir() / "Shared" / "brisko.png"));
  EXPECT_FALSE(Shown("LeaderboardDialog/LBImageScreen"));
  EXPECT_TRUE(Shown("LeaderboardDialog/LBShareBtn"));
  EXPECT_TRUE(Shown("LeaderboardDialog/BackButton"));
}

}  // namespace
}  // namespace brisko
