#pragma once

#include "game/common/characters/CharacterSkeleton.h"

namespace brisko {

// The characters' moves, each a pose as a function of its own clock (in
// seconds of game time unless said otherwise), so a frame's pose follows
// from where the clocks stand and never from the frames before it.
namespace character_clips {

// As long as the runner's moves last: a jump 50 fixed steps, a roll 38, a
// lane change 10; the death and revive 10 each, held a little longer here.
inline constexpr float kJumpSeconds = 1.0f;
inline constexpr float kRollSeconds = 0.76f;
inline constexpr float kSideStepSeconds = 0.2f;
inline constexpr float kFallSeconds = 0.35f;
inline constexpr float kRiseSeconds = 0.25f;

// Standing and breathing; `time` runs on for ever.
[[nodiscard]] Pose Idle(float time);
// Running; `phase` in strides (a left and a right step each).
[[nodiscard]] Pose Run(float phase);
// Crouch, spring, tuck in the air, reach down to land.
[[nodiscard]] Pose Jump(float time);
// Tucked into a ball, once head over heels along the ground.
[[nodiscard]] Pose Roll(float time);
// Leaning into a lane change towards `side` (+1 left, -1 right), over `pose`.
void LeanIntoSideStep(Pose& pose, float side, float time);
// Knocked over backwards, and lying there.
[[nodiscard]] Pose Fall(float time);

}  // namespace character_clips

}  // namespace brisko
