/*
 * Loads the saved game state for a scene started directly, except the two that load it themselves.
 */
#include "app/DirectStart.h"

#include "platform/prefs/GamePrefs.h"
#include "state/GameStateStorage.h"
#include "state/SceneIndex.h"

namespace brisko {

void LoadStateForDirectStart(int scene) {
  if (scene == ToInt(SceneIndex::kStartUp) || scene == ToInt(SceneIndex::kMainMenu)) return;
  LoadGameState(GamePrefs());
}

}  // namespace brisko
