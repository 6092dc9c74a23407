/*
 * Hides the given buttons, captures the screen to a file and hands it to the share sheet once it
 * turns up, or shares a picture that is already there.
 */
#include "game/common/sharing/ScreenshotShare.h"

#include "engine/core/GameObject.h"
#include "engine/device/Files.h"
#include "engine/device/ShareSheet.h"
#include "engine/render/ScreenCapture.h"
#include "engine/task/Waits.h"

namespace brisko {

namespace {

constexpr double kCaptureCheckSeconds = 0.05;

void Show(const std::vector<GameObject*>& objects, bool shown) {
  for (GameObject* object : objects) {
    if (object != nullptr) object->SetActive(shown);
  }
}

}  // namespace

Task CaptureAndShare(std::vector<GameObject*> buttons, std::string caption, GameObject* withdrawnIfNoPicture) {
  Show(buttons, false);
  const std::filesystem::path picture = Files::InData(kSharedScreenshot);
  // A picture left by an earlier share would end the wait below at once and be shared in place of
  // the new one.
  if (Files::Exists(picture)) Files::Delete(picture);
  ScreenCapture::CaptureScreenshot(picture);
  // 2.0 / 0.05 allows 40 waits.
  const int checks = static_cast<int>(kCaptureGiveUpSeconds / kCaptureCheckSeconds);
  for (int check = 0; check < checks && !Files::Exists(picture); ++check) co_await WaitSeconds(kCaptureCheckSeconds);
  if (!Files::Exists(picture)) {
    // The back end says why when it fails to write; nothing is shared.
    Show(buttons, true);
    // This follows Show, which would switch the button back on if it is also in `buttons`.
    if (withdrawnIfNoPicture != nullptr) withdrawnIfNoPicture->SetActive(false);
    co_return;
  }
  ShareSheet::Share(picture.string(), caption, "");
  Show(buttons, true);
}

bool ShareIfPresent(const std::filesystem::path& picture, const std::string& caption) {
  if (!Files::Exists(picture)) return false;
  ShareSheet::Share(picture.string(), caption, "");
  return true;
}

}  // namespace brisko
