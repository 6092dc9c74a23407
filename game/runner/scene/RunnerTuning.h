#pragma once

namespace brisko::runner_tuning {

// Speed: a point-to-point distance of Vel x MAX_VEL per fixed step at full
// speed, so a lap of the loop (about 560 units) takes about 48 seconds.
inline constexpr float kVel = 0.0095f;
inline constexpr float kMaxVel = 25.0f;

// The loop: a rounded rectangle through (-100, 0), sampled so that exactly
// 113 points lie a little more than Debug_Gap apart.
inline constexpr float kLoopHalfWidth = 100.0f;
inline constexpr float kLoopHalfHeight = 54.5f;
inline constexpr float kLoopCornerRadius = 30.0f;
inline constexpr float kLoopStraightStep = 10.0f;
inline constexpr int kLoopArcStepDegrees = 15;
inline constexpr int kStepLimit = 100;
inline constexpr float kDebugGap = 4.935f;
inline constexpr int kLoopPoints = 113;

// Pieces and chunks are modelled for one quarter and mirrored into place.
inline constexpr float kPieceScale = 5.95f;

// The track is an octagonal tube around the path; the runner runs on its
// faces at this distance from the path's centre line.
inline constexpr float kTubeApothem = 2.5f;
inline constexpr float kRunnerHeight = 2.8f;
inline constexpr float kLaneOffset = 0.5f;
// Obstacles are authored four times larger than the world (lanes at -2, 0, 2).
inline constexpr float kObstacleScale = 0.25f;

// Collision layers. The runner is on kLayerRunner normally and on
// kLayerProtected while shielded or boosted.
inline constexpr int kLayerProtected = 9;
inline constexpr int kLayerObstacle = 10;
inline constexpr int kLayerRunner = 11;
inline constexpr int kLayerCoin = 12;
inline constexpr int kLayerMagnet = 13;
inline constexpr int kLayerPickup = 14;

}  // namespace brisko::runner_tuning
