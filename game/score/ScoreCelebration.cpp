/*
 * Derives the banner's size and its colour from one wave between 0 and 1, timed from the moment of
 * enabling.
 */
#include "game/score/ScoreCelebration.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"

namespace brisko {

namespace {
constexpr float kPulsesPerSecond = 1.5f;
constexpr float kPulse = 0.08f;
constexpr Color kGold{1, 0.8f, 0.2f, 1};
}  // namespace

void ScoreCelebration::OnEnable() {
  mSeconds = 0;
  if (banner != nullptr) banner->SetEnabled(true);
}

void ScoreCelebration::OnDisable() {
  if (banner != nullptr) banner->SetEnabled(false);
}

void ScoreCelebration::Update() {
  if (banner == nullptr) return;
  mSeconds += Time::unscaledDeltaTime;
  // Sine's -1 to 1 is moved to 0 to 1, so the scale stays within 1 and 1.08; at 0 seconds the wave
  // is 0.5 and the scale 1.04.
  const float wave = 0.5f + 0.5f * std::sin(mSeconds * kPulsesPerSecond * 2 * 3.14159265f);
  const float scale = 1 + kPulse * wave;
  banner->transform().SetLocalScale(Vector3(scale, scale, 1));
  banner->color =
      Color{kGold.r + (1 - kGold.r) * wave, kGold.g + (1 - kGold.g) * wave, kGold.b + (1 - kGold.b) * wave, 1};
}

}  // namespace brisko
