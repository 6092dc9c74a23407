#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/frames/FrameChecks.h"
#include "tools/frames/FramePixels.h"
#include "tools/screenshots/ShotList.h"

namespace brisko {

// A rendered shot and what the scene says about it.
struct ShotPicture {
  FramePixels frame;
  // The texts a player must be able to read in it: the heads-up display, or
  // the game-over panel's once it is open.
  std::vector<frame_checks::Text> texts;
  // What turns over the screen and must not cover a text: the spinner, when shown.
  std::vector<ScreenRect> overTexts;
  int theme = -1;     // the mist theme shown
  std::string error;  // why there is no picture
};

// Renders `shot` in a window of its size, as `--screenshot` does (SDL's
// offscreen driver with Mesa unless the caller chose a video driver), saves
// it to `png` and reads it back. Each shot is rendered by a process of its
// own, forked for it, so it starts from the game's first state as a
// launched game does; the caller must not have opened a window itself.
[[nodiscard]] ShotPicture RenderShot(const Shot& shot, const std::filesystem::path& png);

}  // namespace brisko
