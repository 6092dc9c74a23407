#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "game/common/state/SceneIndex.h"

namespace brisko {

// One picture of the runner, or of another scene (the menu, the AR games,
// offline with the simulated marker): a seed, a moment and a window size.
struct Shot {
  std::string name;  // the picture's file name, without ".png"
  std::uint64_t seed = 1;
  double seconds = 2;
  int width = 720;
  int height = 1280;
  bool autoplay = true;  // the autopilot plays; without it the runner soon crashes
  double pauseAt = -1;   // the pause button is pressed this many seconds in
  int language = 1;      // the player's language (ScoreManager::LanID)
  double wheelAt = -1;   // a cash machine is met this many seconds in: the wheel opens
  SceneIndex scene = SceneIndex::kRunner;
  // The loading screen and its spinner open this many seconds in, as when the
  // player leaves the run for another scene.
  double loadingAt = -1;
};

// The few shots CI renders and checks: the countdown, running in both
// orientations by day and by night, a game over, and the loading screen.
[[nodiscard]] std::span<const Shot> CheckedShots();
// The contact sheet's shots: every mist theme in turn, a billboard, a
// bridge, the wheel in a landscape window, the checked ones, the pause
// panel, the menu and the two AR games in both orientations.
[[nodiscard]] std::span<const Shot> SheetShots();
// The game-over panel and the wheel in Sinhala, English and Tamil.
[[nodiscard]] std::span<const Shot> LanguageShots();

}  // namespace brisko
