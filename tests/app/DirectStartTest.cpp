// A scene started directly sees the game state the menu would have loaded;
// the start-up and the menu are left to load it themselves.
#include <gtest/gtest.h>

#include "app/DirectStart.h"
#include "platform/prefs/GamePrefs.h"
#include "state/ScoreManager.h"
#include "state/SceneIndex.h"

namespace brisko {
namespace {

TEST(DirectStart, EveryOtherSceneLoadsTheStoredStateFirst) {
  const struct {
    SceneIndex scene;
    bool loads;
  } cases[] = {{SceneIndex::kStartUp, false}, {SceneIndex::kMainMenu, false}, {SceneIndex::kRunner, true},
               {SceneIndex::kScoreScreen, true}, {SceneIndex::kArMarkerGame, true}, {SceneIndex::kArShooter, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToInt(c.scene));
    InstallGamePrefs(nullptr);
    ScoreManager::SetMultiplyVal(0);
    LoadStateForDirectStart(ToInt(c.scene));
    // A first launch's multiplier level is 1, so the run's coins count.
    EXPECT_EQ(ScoreManager::MultiplyVal(), c.loads ? 1 : 0);
  }
}

}  // namespace
}  // namespace brisko
