#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/task/Task.h"

namespace brisko {

class GameObject;

// The picture of the screen the save-and-share tasks take, in the data folder.
inline constexpr const char* kSharedScreenshot = "brisko.png";

// How long the save-and-share task waits for the picture, in game time.
inline constexpr double kCaptureGiveUpSeconds = 2.0;

// The save-and-share task: hides `buttons` (so the picture is of the score,
// not of the controls), asks for a capture of the next frame into the data
// folder's "brisko.png", checks every 0.05 s of game time until the file is
// there, hands it to the share sheet with `caption`, and shows the buttons
// again. A capture not written within kCaptureGiveUpSeconds shares nothing
// and shows the buttons again, all but `withdrawnIfNoPicture` (the share
// button itself: a capture that failed here would fail again).
Task CaptureAndShare(std::vector<GameObject*> buttons, std::string caption, GameObject* withdrawnIfNoPicture = nullptr);

// Hands `picture` to the share sheet with `caption` when the file is there;
// false, and nothing shared, when it is not.
bool ShareIfPresent(const std::filesystem::path& picture, const std::string& caption);

}  // namespace brisko
