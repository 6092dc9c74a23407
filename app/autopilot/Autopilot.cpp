#include "app/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Input.h"
#include "runner/DyanmicObs.h"
#include "runner/LerpMover.h"
#include "runner/RhythumObs.h"
#include "runner/ObstacleHit.h"

namespace brisko {

namespace {

constexpr float kLanes[3] = {-0.5f, 0.0f, 0.5f};
constexpr float kLookAhead = 24.0f;
constexpr float kPathTolerance = 3.5f;  // how far off the centre line an obstacle may sit
constexpr float kRunnerLift = 3.0f;     // the runner's middle above the centre line
constexpr Vector3 kRunnerHalf{0.18f, 0.18f, 0.3f};
constexpr int kSwipeLatency = 3;  // frames from the finger going down to the action
constexpr Vector2 kSwipeStart{540, 900};
constexpr float kSwipeStepPixels = 30;

int LaneIndex(float lane) { return lane < -0.25f ? 0 : (lane > 0.25f ? 2 : 1); }

}  // namespace

Autopilot::Autopilot(Scene& scene) {
  mLerp = LerpMover::Instance();
  scene.ForEachComponent([this](Component& c) {
    Kind kind;
    if (dynamic_cast<ObstacleUnder*>(&c) != nullptr) {
      kind = Kind::kUnder;
    } else if (dynamic_cast<ObstacleOverOrUnder*>(&c) != nullptr) {
      kind = Kind::kOverOrUnder;
    } else if (dynamic_cast<Obstacle*>(&c) != nullptr) {
      kind = Kind::kBlock;
    } else {
      return;
    }
    // Pieces that shuffle or step across may be anywhere by the time the
    // runner arrives: treat them as blocking every lane.
    const Transform* face = c.transform().parent();
    const bool moves = face != nullptr && (face->gameObject().GetComponent<DyanmicObs>() != nullptr ||
                                           face->gameObject().GetComponent<RhythumObs>() != nullptr);
    if (Collider* volume = c.gameObject().GetComponent<Collider>()) mPieces.push_back({volume, kind, moves});
  });
  mAheadPoints.reserve(64);
  mAheadDistance.reserve(64);
}

void Autopilot::Queue(std::int64_t frame, TouchScript::Kind kind, Vector2 at, TouchScript* record) {
  switch (kind) {
    case TouchScript::Kind::kDown: Input::QueueTouchDown(at); break;
    case TouchScript::Kind::kMove: Input::QueueTouchMove(at); break;
    case TouchScript::Kind::kUp: Input::QueueTouchUp(at); break;
  }
  if (record != nullptr) record->Add(frame, kind, at);
}

void Autopilot::Frame(std::int64_t frame, TouchScript* record) {
  if (mLerp == nullptr) return;
  // A swipe: down, three moved frames (the third decides it), up.
  if (mSwipeFrame >= 0) {
    ++mSwipeFrame;
    if (mSwipeFrame <= kSwipeLatency) {
      Queue(frame, TouchScript::Kind::kMove, mSwipeFrom + mSwipeStep * static_cast<float>(mSwipeFrame), record);
    } else {
      Queue(frame, TouchScript::Kind::kUp, mSwipeFrom + mSwipeStep * static_cast<float>(kSwipeLatency), record);
      mSwipeFrame = -1;
    }
    return;
  }
  const Action action = Decide();
  if (action != Action::kNone) StartSwipe(action, frame, record);
}

void Autopilot::StartSwipe(Action action, std::int64_t frame, TouchScript* record) {
  mSwipeFrom = kSwipeStart;
  switch (action) {
    case Action::kLeft: mSwipeStep = {-kSwipeStepPixels, 0}; break;   // towards lane +0.5
    case Action::kRight: mSwipeStep = {kSwipeStepPixels, 0}; break;   // towards lane -0.5
    case Action::kJump: mSwipeStep = {0, kSwipeStepPixels}; break;
    case Action::kRoll: mSwipeStep = {0, -kSwipeStepPixels}; break;
    case Action::kNone: return;
  }
  mSwipeFrame = 0;
  Queue(frame, TouchScript::Kind::kDown, mSwipeFrom, record);
}

void Autopilot::BuildPathAhead(float lookAhead) {
  mAheadPoints.clear();
  mAheadDistance.clear();
  const LerpMover& lerp = *mLerp;
  const Vector3 here3 = lerp.V != nullptr ? lerp.V->position() : Vector3(0);
  Vector2 here(here3.x, here3.y);
  float travelled = 0;
  mAheadPoints.push_back(here);
  mAheadDistance.push_back(0);
  const int len = lerp.Len();
  if (len <= 0) return;
  Vector2 next = lerp.Ed;
  int index = lerp.Index();
  while (travelled < lookAhead && static_cast<int>(mAheadPoints.size()) < len) {
    travelled += glm::length(next - here);
    mAheadPoints.push_back(next);
    mAheadDistance.push_back(travelled);
    here = next;
    next = lerp.PoAry_2[static_cast<size_t>(index % len)];
    index = (index + 1) % len;
  }
}

Autopilot::Threat Autopilot::NearestThreat(float lookAhead) {
  Threat nearest;
  const LerpMover& lerp = *mLerp;
  const Quaternion turn = lerp.RunnerRoot != nullptr ? lerp.RunnerRoot->localRotation() : Quaternion(1, 0, 0, 0);
  const float reach = lookAhead + kPathTolerance;
  const float reach2 = reach * reach;
  for (const Piece& piece : mPieces) {
    if (!piece.volume->isActiveAndEnabled()) continue;
    const Collider::Bounds box = piece.volume->WorldBounds();
    const Vector3 centre = (box.min + box.max) * 0.5f;
    const Vector2 c(centre.x, centre.y);
    // Most pieces are hidden far away or behind: skip them cheaply.
    const Vector2 offset = c - mAheadPoints.front();
    if (glm::dot(offset, offset) > reach2) continue;
    // Where along the path ahead the obstacle stands.
    float best = kPathTolerance;
    float along = -1;
    Vector2 at{0, 0};
    Vector2 dir{1, 0};
    for (size_t i = 0; i + 1 < mAheadPoints.size(); ++i) {
      const Vector2 a = mAheadPoints[i];
      const Vector2 d = mAheadPoints[i + 1] - a;
      const float segment = glm::length(d);
      if (segment <= 0) continue;
      const Vector2 u = d / segment;
      const float s = std::clamp(glm::dot(c - a, u), 0.0f, segment);
      const float off = glm::length(c - (a + u * s));
      if (off < best) {
        best = off;
        along = mAheadDistance[i] + s;
        at = a + u * s;
        dir = u;
      }
    }
    if (along <= 0.05f || along > lookAhead) continue;
    if (nearest.found && along > nearest.distance + 1.0f) continue;
    const float heading = std::atan2(dir.y, dir.x);
    const Quaternion frame = AngleAxisDegrees(heading * 57.29578f, {0, 0, 1}) * turn;
    Threat threat;
    threat.found = true;
    threat.distance = along;
    threat.kind = piece.kind;
    for (int l = 0; l < 3; ++l) {
      const Vector3 body = Vector3(at, 0) + frame * Vector3(0, kLanes[l], -kRunnerLift);
      const Collider::Bounds mine{body - kRunnerHalf, body + kRunnerHalf};
      threat.blocked[l] = piece.moves || mine.Overlaps(box);
    }
    if (!threat.blocked[0] && !threat.blocked[1] && !threat.blocked[2]) continue;
    if (nearest.found && std::abs(along - nearest.distance) <= 1.0f) {
      // Pieces of one obstacle: merge what they block.
      for (int l = 0; l < 3; ++l) nearest.blocked[l] = nearest.blocked[l] || threat.blocked[l];
      if (threat.kind != Kind::kBlock) nearest.kind = threat.kind;
      nearest.distance = std::min(nearest.distance, along);
      continue;
    }
    nearest = threat;
  }
  return nearest;
}

Autopilot::Action Autopilot::Decide() {
  LerpMover& lerp = *mLerp;
  if (lerp.MAX_VEL <= 0 || lerp.DieBounce() <= 10) return Action::kNone;
  // Shielded or boosted, obstacles do not touch the runner.
  if (lerp.RunnerCollider != nullptr && lerp.RunnerCollider->gameObject().layer() == LerpMover::kLayerProtected) {
    return Action::kNone;
  }
  if (lerp.RunToChangeLaneTicks() <= 9) return Action::kNone;
  BuildPathAhead(kLookAhead);
  const Threat threat = NearestThreat(kLookAhead);
  if (!threat.found) return Action::kNone;

  const float perStep = lerp.Vel * lerp.MAX_VEL;
  if (perStep <= 0) return Action::kNone;
  const float stepsPerFrame = std::max(1.0f, Time::timeScale);
  const float steps = threat.distance / perStep - kSwipeLatency * stepsPerFrame;
  const int lane = LaneIndex(lerp.CurrentLane());
  const bool inAir = lerp.RunToJumpTicks() < LerpMover::kJumpSteps;
  const bool rolling = lerp.RollForwardTicks() <= 37;

  switch (threat.kind) {
    case Kind::kUnder:
      if (lane != 1) return lane == 0 ? Action::kLeft : Action::kRight;
      if (!rolling && !inAir && steps < 22) return Action::kRoll;
      return Action::kNone;
    case Kind::kOverOrUnder:
      if (!rolling && !inAir && steps < 14) return Action::kJump;
      return Action::kNone;
    case Kind::kBlock:
      break;
  }
  if (!threat.blocked[lane]) return Action::kNone;
  // Step towards the nearest free lane; jump when none is free in time.
  for (int reach = 1; reach <= 2; ++reach) {
    for (int sign : {-1, 1}) {
      const int target = lane + sign * reach;
      if (target < 0 || target > 2 || threat.blocked[target]) continue;
      bool clear = true;
      for (int l = std::min(lane, target); l <= std::max(lane, target); ++l) {
        if (l != lane && threat.blocked[l]) clear = false;
      }
      if (!clear) continue;
      if (steps < 10.0f * static_cast<float>(reach)) break;
      return sign > 0 ? Action::kLeft : Action::kRight;
    }
  }
  // Over a block: clear it at the top of the arc.
  if (!inAir && !rolling && steps < 15 && steps > 8) return Action::kJump;
  return Action::kNone;
}

}  // namespace brisko
