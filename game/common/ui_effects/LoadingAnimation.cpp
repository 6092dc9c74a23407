/*
 * Holds input and spins while enabled: OnEnable switches `eventSystem` off and OnDisable switches
 * it on again, while Update counts real time until the picture may appear.
 */
#include "game/common/ui_effects/LoadingAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace brisko {

namespace {

void ShowPicture(GameObject& object, bool shown) {
  if (auto* picture = object.GetComponent<Image>()) picture->SetEnabled(shown);
}

}  // namespace

void LoadingAnimation::OnEnable() {
  if (eventSystem) eventSystem->SetActive(false);
  mShownFor = 0;
  ShowPicture(gameObject(), false);
}

void LoadingAnimation::Update() {
  mShownFor += Time::unscaledDeltaTime;
  if (mShownFor >= kShowAfterSeconds) ShowPicture(gameObject(), true);
  // Turns while the picture is still hidden too; a frame of 0.02 s gives 10 degrees.
  transform().Rotate({0, 0, -kDegreesPerSecond * Time::unscaledDeltaTime});
}

void LoadingAnimation::OnDisable() {
  if (eventSystem) eventSystem->SetActive(true);
}

bool LoadingAnimation::pictureShown() const {
  const auto* picture = gameObject().GetComponent<Image>();
  return picture != nullptr && picture->enabled();
}

}  // namespace brisko
