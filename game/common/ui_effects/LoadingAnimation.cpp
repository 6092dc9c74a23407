#include "game/common/ui_effects/LoadingAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace brisko {

void LoadingAnimation::OnEnable() {
  if (eventSystem) eventSystem->SetActive(false);
}

void LoadingAnimation::Update() { transform().Rotate({0, 0, -kDegreesPerSecond * Time::unscaledDeltaTime}); }

void LoadingAnimation::OnDisable() {
  if (eventSystem) eventSystem->SetActive(true);
}

}  // namespace brisko
