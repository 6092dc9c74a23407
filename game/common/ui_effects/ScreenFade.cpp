/*
 * Takes the picture's alpha from 1 to 0 by elapsed real time, then deactivates its own object.
 * OnEnable resets both time and alpha, so activating the object again replays the fade.
 */
#include "game/common/ui_effects/ScreenFade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace brisko {

void ScreenFade::OnEnable() {
  mElapsed = 0;
  if (auto* picture = gameObject().GetComponent<Image>()) {
    picture->color.a = 1;
    picture->raycastTarget = false;
  }
}

void ScreenFade::Update() {
  mElapsed += Time::unscaledDeltaTime;
  auto* picture = gameObject().GetComponent<Image>();
  if (picture == nullptr) return;
  // With `seconds` at 0 there is no division: t is 1 and the first Update ends the fade.
  const float t = seconds > 0 ? std::min(1.0f, mElapsed / seconds) : 1.0f;
  picture->color.a = 1 - Smooth(t);
  if (t >= 1) gameObject().SetActive(false);
}

float ScreenFade::alpha() const {
  const auto* picture = gameObject().GetComponent<Image>();
  return picture != nullptr && gameObject().activeInHierarchy() ? picture->color.a : 0;
}

}  // namespace brisko
