#include "game/common/characters/CharacterClips.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brisko::character_clips {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// One moment of a move and the pose it reaches there.
struct Key {
  float time;
  Pose pose;
};

// The pose between the keys around `time`, eased from one to the next.
Pose Between(const Key* keys, int count, float time) {
  if (time <= keys[0].time) return keys[0].pose;
  for (int k = 0; k + 1 < count; ++k) {
    if (time < keys[k + 1].time) {
      const float span = keys[k + 1].time - keys[k].time;
      return Blend(keys[k].pose, keys[k + 1].pose, Smooth((time - keys[k].time) / span));
    }
  }
  return keys[count - 1].pose;
}

// Both sides at once: `left` for the left limb, mirrored for the right.
void Arms(Pose& p, Vector3 upperLeft, Vector3 upperRight, float elbows) {
  p[Bone::kUpperArmLeft] = upperLeft;
  p[Bone::kUpperArmRight] = upperRight;
  p[Bone::kForearmLeft] = {0, elbows, 0};
  p[Bone::kForearmRight] = {0, elbows, 0};
}

void Legs(Pose& p, float thighLeft, float shinLeft, float thighRight, float shinRight) {
  p[Bone::kThighLeft] = {0, thighLeft, 0};
  p[Bone::kShinLeft] = {0, shinLeft, 0};
  p[Bone::kThighRight] = {0, thighRight, 0};
  p[Bone::kShinRight] = {0, shinRight, 0};
}

// A cape streams back behind a body moving forwards.
void Cape(Pose& p, float degrees) { p[Bone::kCape] = {0, -degrees, 0}; }

Pose Stance(float chest, float arms, float elbows, float thighs, float shins, float drop, float cape) {
  Pose p;
  p[Bone::kChest] = {0, chest, 0};
  Arms(p, {-8, arms, 0}, {8, arms, 0}, elbows);
  Legs(p, thighs, shins, thighs, shins);
  p.lift = {0, 0, drop};
  Cape(p, cape);
  return p;
}

}  // namespace

Pose Idle(float time) {
  const float breath = std::sin(kTau * 0.35f * time);
  Pose p;
  p[Bone::kChest] = {0, -3 + 1.5f * breath, 0};
  p[Bone::kHead] = {0, 2 * breath, 12 * std::sin(kTau * 0.13f * time)};
  Arms(p, {-7, 3 * breath, 0}, {7, -3 * breath, 0}, 14);
  Legs(p, 3, -5, 3, -5);
  Cape(p, 6 + 2 * breath);
  return p;
}

Pose Run(float phase) {
  const float a = kTau * phase;
  const float s = std::sin(a);
  Pose p;
  // The knee folds most while its thigh swings forwards, straight on the ground.
  const auto knee = [](float angle) { return -(10 + 85 * std::max(0.0f, std::cos(angle + 0.5f))); };
  Legs(p, 42 * s, knee(a), -42 * s, knee(a + std::numbers::pi_v<float>));
  Arms(p, {-8, -48 * s, 0}, {8, 48 * s, 0}, 80);
  p[Bone::kPelvis] = {4 * s, 0, -5 * s};
  p[Bone::kChest] = {0, -14, 8 * s};
  p[Bone::kHead] = {0, 10, -4 * s};
  p.lift = {0, 0, -0.012f - 0.014f * std::cos(2 * a)};
  Cape(p, 32 + 5 * std::cos(2 * a));
  return p;
}

Pose Jump(float time) {
  static const Key keys[] = {
      {0.0f, Stance(-14, 0, 60, 10, -25, 0, 32)},
      {0.07f, Stance(-28, -40, 40, 38, -72, 0.05f, 25)},
      {0.17f,
       [] {
         Pose p = Stance(-6, 0, 30, 0, -20, -0.01f, 15);
         Arms(p, {-12, 150, 0}, {12, 130, 0}, 30);
         Legs(p, 25, -30, -20, -15);
         return p;
       }()},
      {0.34f,
       [] {
         Pose p = Stance(-16, 0, 40, 75, -115, -0.02f, 10);
         Arms(p, {-20, 110, 0}, {20, 110, 0}, 40);
         p[Bone::kHead] = {0, 8, 0};
         return p;
       }()},
      {0.7f,
       [] {
         Pose p = Stance(-14, 0, 40, 70, -105, -0.02f, 20);
         Arms(p, {-30, 90, 0}, {30, 90, 0}, 35);
         return p;
       }()},
      {0.9f,
       [] {
         Pose p = Stance(-10, 30, 20, 30, -35, 0, 45);
         Arms(p, {-50, 30, 0}, {50, 30, 0}, 20);
         return p;
       }()},
      {1.0f, Stance(-14, 0, 60, 12, -30, 0.02f, 32)},
  };
  return Between(keys, static_cast<int>(std::size(keys)), time);
}

Pose Roll(float time) {
  // Tucked, a ball about as tall as the bar it rolls under is high; it
  // turns about its middle, clear of the ground all the way over.
  static const Pose tuck = [] {
    Pose p = Stance(-65, 0, 110, 130, -150, 0.0f, 20);
    Arms(p, {-10, 75, 0}, {10, 75, 0}, 115);
    p[Bone::kHead] = {0, -45, 0};
    p.pivotHeight = 0.24f;
    return p;
  }();
  Pose p = tuck;
  // Once over, forwards (the top goes ahead), while fully tucked.
  const float over = Clamp01((time - 0.1f) / 0.5f);
  p.turn = {0, -360 * Smooth(over), 0};
  return p;
}

void LeanIntoSideStep(Pose& pose, float side, float time) {
  const float b = Bump(Clamp01(time / kSideStepSeconds));
  pose.turn.x += side * 16 * b;
  pose.lift.z -= 0.02f * b;
  pose[Bone::kChest].x += side * 6 * b;
  pose[Bone::kHead].x -= side * 12 * b;
  // The outside arm swings out for balance.
  Vector3& outside = side > 0 ? pose[Bone::kUpperArmRight] : pose[Bone::kUpperArmLeft];
  outside.x += side * 35 * b;
}

Pose Fall(float time) {
  const float u = Smooth(Clamp01(time / kFallSeconds));
  // A small bounce as the back meets the ground.
  const float bounce = Bump(Clamp01((time - kFallSeconds) / 0.15f));
  Pose p;
  p.turn = {0, 86 * u - 5 * bounce, 0};
  p[Bone::kChest] = {0, 10 * u, 0};
  p[Bone::kHead] = {0, -25 * u, 0};
  Arms(p, {-8 - 40 * u, 150 * u, 0}, {8 + 40 * u, 140 * u, 0}, 25 * u);
  Legs(p, 30 * u, -40 * u, 15 * u, -20 * u);
  // Lying on its back, which stays on the ground rather than in it.
  p.lift = {0, 0, -0.05f * u};
  Cape(p, 10);
  return p;
}

}  // namespace brisko::character_clips
