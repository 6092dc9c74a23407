/*
 * Watches the share sheet's running count and, when it changes, shows where the last share was
 * saved or why it failed, on a strip that fades in and out. The count seen last and the time on
 * show are the state carried between frames. The builder at the end makes the strip and hands its
 * label and background to the component.
 */
#include "game/common/kit/ShareNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/ShareSheet.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/kit/UiKit.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/ShowText.h"

namespace brisko {

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr Color kStripColour{0, 0, 0, 0.75f};
}  // namespace

void ShareNotice::Awake() {
  // Shares made before this scene were noticed there.
  mSharesSeen = ShareSheet::shareCount();
  Show(false);
}

void ShareNotice::Update() {
  // Comparing counts notices a share once; if several came since the last frame, only the latest
  // result is told. A result with neither a path nor a problem is counted as seen but shows
  // nothing.
  if (ShareSheet::shareCount() != mSharesSeen) {
    mSharesSeen = ShareSheet::shareCount();
    const ShareResult& result = ShareSheet::LastResult();
    // The game's faces: the notice belongs to the sheet, not to a scene's controller.
    const FontSet& faces = FontSet::Game();
    if (text != nullptr && !result.savedTo.empty()) {
      ShowText(*text, faces, TextKey::kSharedTo, {result.savedTo});
      mShownFor = 0;
    } else if (text != nullptr && !result.problem.empty()) {
      ShowText(*text, faces, TextKey::kShareFailed, {result.problem});
      mShownFor = 0;
    }
  }
  if (!shown()) return;
  mShownFor += Time::unscaledDeltaTime;
  const float in = Smooth(Clamp01(mShownFor / kFadeSeconds));
  const float out = Smooth(Clamp01((kShownSeconds - mShownFor) / kFadeSeconds));
  // The lesser ramp wins: 0.25 seconds after the start the rising one is at half before smoothing,
  // and near the end the falling one takes over.
  const float alpha = in < out ? in : out;
  // Asked again now that time has moved on, so the frame in which the notice runs out also
  // switches it off.
  Show(shown());
  if (text != nullptr) text->color = Color{1, 1, 1, alpha};
  if (background != nullptr)
    background->color = Color{kStripColour.r, kStripColour.g, kStripColour.b, kStripColour.a * alpha};
}

// Switches the two components and not their object, so the notice itself stays active and Update
// can see the next share.
void ShareNotice::Show(bool shown) {
  if (text != nullptr) text->SetEnabled(shown);
  if (background != nullptr) background->SetEnabled(shown);
}

ShareNotice& AddShareNotice(UiKit& kit, Transform& canvas) {
  GameObject& strip = kit.AddElement(canvas, "ShareNotice", {0.5f, 0}, {0, 260}, {1000, 200});
  auto& background = strip.AddComponent<Image>();
  background.color = kStripColour;
  background.raycastTarget = false;
  Label& text = kit.AddLabel(strip.transform(), {.name = "Text", .size = {960, 180}, .fontSize = 36});
  auto& notice = strip.AddComponent<ShareNotice>();
  notice.text = &text;
  notice.background = &background;
  return notice;
}

}  // namespace brisko
