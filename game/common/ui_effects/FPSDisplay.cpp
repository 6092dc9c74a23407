#include "game/common/ui_effects/FPSDisplay.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace brisko {

void FPSDisplay::Awake() {
  if (!label) label = gameObject().GetComponent<Label>();
  mTimeLeft = updateInterval;
}

void FPSDisplay::Update() {
  const float dt = Time::unscaledDeltaTime;
  if (dt <= 0) return;
  // Real frame time, so the figure stays meaningful while the game is paused.
  mAccumulated += 1.0f / dt;
  ++mFrames;
  mTimeLeft -= dt;
  if (mTimeLeft > 0) return;
  char text[32];
  std::snprintf(text, sizeof text, "%.2f FPS", mAccumulated / static_cast<float>(mFrames));
  if (label) label->text = text;
  mTimeLeft += updateInterval;
  if (mTimeLeft <= 0) mTimeLeft = updateInterval;
  mAccumulated = 0;
  mFrames = 0;
}

}  // namespace brisko
