#pragma once

#include "engine/core/SceneManager.h"

namespace brisko {

// The game's scenes by their build index. Code names a scene by this, never
// by its number.
enum class SceneIndex : int {
  kStartUp = 0,
  kMainMenu = 1,
  kRunner = 2,
  kScoreScreen = 3,
  kArMarkerGame = 4,
  kArShooter = 5,
};

[[nodiscard]] constexpr int ToInt(SceneIndex scene) { return static_cast<int>(scene); }

// Game code: ask for a scene; it loads at the end of the frame.
inline bool LoadScene(SceneIndex scene) { return SceneManager::LoadScene(ToInt(scene)); }

}  // namespace brisko
