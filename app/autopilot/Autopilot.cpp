#include "app/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectLayout.h"
#include "game/runner/DyanmicObs.h"
#include "game/runner/LerpMover.h"
#include "game/runner/ObstacleHit.h"
#include "game/runner/RhythumObs.h"

namespace brisko {

namespace {

constexpr float kLanes[3] = {-0.5f, 0.0f, 0.5f};
constexpr float kLookAhead = 30.0f;
constexpr float kPathTolerance = 4.5f;  // how far off the centre line a piece may sit (side faces too)
constexpr float kObstacleReach = 4.0f;  // how far an obstacle's pieces reach from its origin
constexpr float kRunnerLift = 3.0f;     // the runner's middle above the centre line
constexpr Vector3 kRunnerHalf{0.18f, 0.18f, 0.3f};
constexpr int kSwipeLatency = 3;  // frames from the finger going down to the action
constexpr Vector2 kSwipeStart{540, 900};
constexpr float kSwipeStepPixels = 30;
// Steps a lane change needs to take the runner clear of its old lane, and to
// finish; a lane whose next obstacle is further than kComfort steps is kept.
constexpr float kLeaveSteps = 7;
constexpr float kLaneSteps = 10;
constexpr float kComfort = 60;
constexpr float kBetterBy = 5;
constexpr float kOpenLane = 1e6f;
// When to act for what comes, in steps before reaching it: a hurdle is
// jumped (or rolled under) late, the bar rolled under within a roll's safe
// part, a block jumped so that the runner passes it near the top of the arc.
constexpr float kHurdleLead = 14;
constexpr float kRollLead = 22;
constexpr float kCutJumpSteps = 10;
constexpr float kBlockJumpLead = 20;
constexpr float kBlockJumpLast = 13;
constexpr int kClearedAt = 28;  // jump steps after which a block met at the top is behind
// A turn of the track takes this many steps and hops the runner this high.
constexpr float kTurnSteps = 50;
constexpr float kTurnHop = 1.5f;
// Protection that lasts longer than this many steps needs no plan yet.
constexpr int kPlanAhead = 150;

int LaneIndex(float lane) { return lane < -0.25f ? 0 : (lane > 0.25f ? 2 : 1); }

// A drag of the wheel's key takes this many moved frames.
constexpr int kDragMoves = 8;

Vector2 CentreOf(const GameObject& object) {
  const auto* rect = object.GetComponent<RectLayout>();
  if (rect == nullptr) return {0, 0};
  const auto corners = rect->ScreenCorners();
  return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

Autopilot::Autopilot(Scene& scene) {
  mLerp = LerpMover::Instance();
  if (mLerp == nullptr) return;
  mWheelKey = scene.Find("Canvas/WheelPanel/Key");
  mWheelLock = scene.Find("Canvas/WheelPanel/Lock");
  mWheelSkip = scene.Find("Canvas/WheelPanel/SkipButton");
  mWheelCollect = scene.Find("Canvas/RewardPanel/CollectButton");
  mObstacles.reserve(mLerp->wiring().ObsList.size());
  for (Transform* root : mLerp->wiring().ObsList) {
    if (root != nullptr) mObstacles.push_back({root, {}});
  }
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
    Collider* volume = c.gameObject().GetComponent<Collider>();
    if (volume == nullptr) return;
    // The moving kinds sit on their pieces' parent.
    const Transform* deck = c.transform().parent();
    Motion motion = Motion::kStill;
    if (deck != nullptr && deck->gameObject().GetComponent<DyanmicObs>() != nullptr) motion = Motion::kShuffled;
    if (deck != nullptr && deck->gameObject().GetComponent<RhythumObs>() != nullptr) motion = Motion::kStepped;
    for (PooledObstacle& obstacle : mObstacles) {
      if (c.transform().IsChildOf(*obstacle.root)) {
        obstacle.pieces.push_back({volume, kind, motion, c.transform().localPosition()});
      }
    }
  });
  for (PooledObstacle& obstacle : mObstacles) {
    for (const Piece& piece : obstacle.pieces) {
      if (piece.motion != Motion::kStill) {
        mMoving.push_back(&obstacle);
        break;
      }
    }
  }
  mAheadPoints.reserve(64);
  mAheadDistance.reserve(64);
  mThreats.reserve(mObstacles.size());
}

void Autopilot::Queue(std::int64_t frame, TouchScript::Kind kind, Vector2 at, TouchScript* record) {
  switch (kind) {
    case TouchScript::Kind::kDown: Input::QueueTouchDown(at); break;
    case TouchScript::Kind::kMove: Input::QueueTouchMove(at); break;
    case TouchScript::Kind::kUp: Input::QueueTouchUp(at); break;
  }
  if (record != nullptr) record->Add(frame, kind, at);
}

bool Autopilot::Pressable(const GameObject* button) {
  if (button == nullptr || !button->activeInHierarchy()) return false;
  const auto* widget = button->GetComponent<Button>();
  return widget != nullptr && widget->interactable;
}

bool Autopilot::PlayTheWheel(std::int64_t frame, TouchScript* record) {
  if (mGestureAt < mGesture.size()) {
    const Touch& touch = mGesture[mGestureAt++];
    Queue(frame, touch.kind, touch.at, record);
    return true;
  }
  mGesture.clear();
  mGestureAt = 0;
  const Image* key = mWheelKey != nullptr ? mWheelKey->GetComponent<Image>() : nullptr;
  if (key != nullptr && mWheelLock != nullptr && mWheelKey->activeInHierarchy() && key->enabled()) {
    // Into the lock: down on the key, across, up over the lock.
    const Vector2 from = CentreOf(*mWheelKey);
    const Vector2 to = CentreOf(*mWheelLock);
    mGesture.push_back({TouchScript::Kind::kDown, from});
    for (int i = 1; i <= kDragMoves; ++i) {
      mGesture.push_back({TouchScript::Kind::kMove, from + (to - from) * (static_cast<float>(i) / kDragMoves)});
    }
    mGesture.push_back({TouchScript::Kind::kUp, to});
  } else {
    GameObject* button = Pressable(mWheelCollect) ? mWheelCollect : (Pressable(mWheelSkip) ? mWheelSkip : nullptr);
    if (button == nullptr) return false;
    const Vector2 centre = CentreOf(*button);
    mGesture.push_back({TouchScript::Kind::kDown, centre});
    mGesture.push_back({TouchScript::Kind::kUp, centre});
  }
  return PlayTheWheel(frame, record);
}

void Autopilot::Frame(std::int64_t frame, TouchScript* record) {
  if (mLerp == nullptr) return;
  WatchMovingPieces();
  if (mSwipeFrame < 0 && PlayTheWheel(frame, record)) return;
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
    case Action::kLeft: mSwipeStep = {-kSwipeStepPixels, 0}; break;  // towards lane +0.5
    case Action::kRight: mSwipeStep = {kSwipeStepPixels, 0}; break;  // towards lane -0.5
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
  const Vector3 here3 = lerp.wiring().V != nullptr ? lerp.wiring().V->position() : Vector3(0);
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

void Autopilot::Examine(const PooledObstacle& obstacle, float lookAhead, float perStep) {
  // Most of the pool is hidden far away or behind: one distance check each.
  const Vector3 origin = obstacle.root->position();
  const Vector2 c(origin.x, origin.y);
  const float reach = lookAhead + kPathTolerance + kObstacleReach;
  if (glm::dot(c - mAheadPoints.front(), c - mAheadPoints.front()) > reach * reach) return;

  // Where along the path ahead the obstacle stands: its pieces stand across
  // the path at its origin's place along it.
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
  if (along <= 0.05f || along > lookAhead) return;
  const float steps = along / perStep;

  // The runner's body in each lane when it gets there, on the face the track
  // is turned to, with its extent along the world's axes.
  Quaternion turn;
  float hop = 0;
  FrameAt(steps, turn, hop);
  const Quaternion path = AngleAxisDegrees(std::atan2(dir.y, dir.x) * 57.29578f, {0, 0, 1});
  const Quaternion frame = path * turn;
  const glm::mat3 axes = glm::mat3_cast(frame);
  const Vector3 half = glm::abs(axes[0]) * kRunnerHalf.x + glm::abs(axes[1]) * kRunnerHalf.y +
                       glm::abs(axes[2]) * kRunnerHalf.z;
  std::array<Collider::Bounds, 3> bodies;
  for (int l = 0; l < 3; ++l) {
    const Vector3 body = Vector3(at, 0) + path * Vector3(0, 0, hop) + frame * Vector3(0, kLanes[l], -kRunnerLift);
    bodies[static_cast<size_t>(l)] = {body - half, body + half};
  }

  Threat threat;
  threat.steps = steps;
  bool found = false;
  for (const Piece& piece : obstacle.pieces) {
    if (!piece.volume->isActiveAndEnabled()) continue;
    const Collider::Bounds box = piece.volume->WorldBounds();
    // A moving piece may have moved by the time the runner gets there.
    std::array<Vector3, 2> shifts{};
    const int places = FuturePlaces(obstacle, piece, steps, shifts);
    for (size_t l = 0; l < 3; ++l) {
      bool meets = places == 0;
      for (size_t p = 0; p < static_cast<size_t>(places); ++p) {
        meets = meets || bodies[l].Overlaps({box.min + shifts[p], box.max + shifts[p]});
      }
      if (!meets) continue;
      threat.lanes[l] = std::max(threat.lanes[l], places == 0 ? Kind::kBlock : piece.kind);
      found = true;
    }
  }
  if (!found) return;
  auto place = mThreats.begin();
  while (place != mThreats.end() && place->steps < threat.steps) ++place;
  mThreats.insert(place, threat);
}

void Autopilot::FrameAt(float steps, Quaternion& turn, float& hop) const {
  const LerpMover& lerp = *mLerp;
  turn = lerp.wiring().RunnerRoot != nullptr ? lerp.wiring().RunnerRoot->localRotation() : Quaternion(1, 0, 0, 0);
  hop = 0;
  const int done = lerp.RunToRotTicks();
  if (lerp.wiring().RunnerRoot == nullptr || done >= kTurnSteps) return;
  // The turn started from the resting orientation; how far it has turned so
  // far, against its ease, tells how far it goes.
  const float start = static_cast<float>(lerp.CurrentRotationID()) * 45.0f;
  const float now = 2.0f * std::atan2(turn.x, turn.w) * 57.29578f;
  float turned = now - start;
  while (turned > 180) turned -= 360;
  while (turned < -180) turned += 360;
  const float easeNow = Smooth(static_cast<float>(done) / kTurnSteps);
  const float size = easeNow > 0.05f ? turned / easeNow : 90.0f;
  const float ease = Smooth(std::min(1.0f, (static_cast<float>(done) + steps) / kTurnSteps));
  turn = AngleAxisDegrees(start + size * ease, {1, 0, 0});
  hop = kTurnHop * (4 * ease * ease - 4 * ease);
}

void Autopilot::WatchMovingPieces() {
  for (PooledObstacle* obstacle : mMoving) {
    for (Piece& piece : obstacle->pieces) {
      const Vector3 place = piece.volume->transform().localPosition();
      if (piece.motion == Motion::kStill || place == piece.lastPlace) continue;
      piece.lastPlace = place;
      obstacle->lastMove = Time::fixedStepCount;
    }
  }
}

int Autopilot::FuturePlaces(const PooledObstacle& obstacle, const Piece& piece, float steps,
                            std::array<Vector3, 2>& shifts) {
  if (piece.motion == Motion::kStill) {
    shifts[0] = Vector3(0);
    return 1;
  }
  constexpr std::int64_t kMovePeriod = 20;
  // The runner meets a piece from a little before their middles line up
  // until a little after; a move seen a step late widens that.
  constexpr float kMeetsBefore = 3;
  constexpr float kMeetsAfter = 4;
  if (obstacle.lastMove < 0) return 0;
  const Transform& t = piece.volume->transform();
  const Vector3 place = t.localPosition();
  // Moves made from now until the runner arrives, and until it has passed.
  const auto MovesBy = [&](float later) {
    const float since = static_cast<float>(Time::fixedStepCount - obstacle.lastMove) + later;
    return static_cast<int>(since / static_cast<float>(kMovePeriod));
  };
  const int first = MovesBy(steps - kMeetsBefore);
  const int last = MovesBy(steps + kMeetsAfter);
  if (piece.motion == Motion::kShuffled) {
    // A shuffle deals the pieces at random: known only until the next one.
    if (last > 0) return 0;
    shifts[0] = Vector3(0);
    return 1;
  }
  // A stepped piece goes -2 -> 0 -> 2 -> -2, one cross position per move.
  int count = 0;
  for (int moves = first; moves <= last && count < 2; ++moves) {
    Vector3 future = place;
    for (int m = 0; m < moves % 3; ++m) future.y = future.y > 0 ? -2.0f : future.y + 2.0f;
    const Transform* deck = t.parent();
    shifts[static_cast<size_t>(count++)] = deck != nullptr ? deck->TransformPoint(future) - deck->TransformPoint(place)
                                                           : Vector3(0);
  }
  return count;
}

void Autopilot::FindThreats(float lookAhead, float perStep) {
  mThreats.clear();
  BuildPathAhead(lookAhead);
  for (const PooledObstacle& obstacle : mObstacles) Examine(obstacle, lookAhead, perStep);
}

bool Autopilot::Passable(Kind kind, int lane) {
  switch (kind) {
    case Kind::kNone:
    case Kind::kOverOrUnder: return true;
    case Kind::kUnder: return lane == 1;
    case Kind::kBlock: return false;
  }
  return false;
}

Autopilot::Action Autopilot::Decide() {
  LerpMover& lerp = *mLerp;
  if (lerp.MAX_VEL <= 0 || lerp.DieBounce() <= 10) return Action::kNone;
  // Shielded or boosted, obstacles do not touch the runner; plan again once
  // the protection is about to run out.
  const bool shielded = lerp.ShieldTicks() < lerp.ShieldTicksLimit();
  const bool boosted = lerp.BoostTicks() < lerp.BoostTicksLimit();
  const int protectedFor = std::max(shielded ? lerp.ShieldTicksLimit() - lerp.ShieldTicks() : 0,
                                    boosted ? lerp.BoostTicksLimit() - lerp.BoostTicks() : 0);
  if (protectedFor > kPlanAhead) return Action::kNone;
  if (lerp.RunToChangeLaneTicks() <= 9) return Action::kNone;
  const float perStep = lerp.Vel * lerp.MAX_VEL;
  if (perStep <= 0) return Action::kNone;
  FindThreats(kLookAhead, perStep);
  if (mThreats.empty()) return Action::kNone;

  // Steps from the swipe taking effect until each lane meets what it cannot pass.
  const float latency = kSwipeLatency * std::max(1.0f, Time::timeScale);
  float freeUntil[3] = {kOpenLane, kOpenLane, kOpenLane};
  for (const Threat& threat : mThreats) {
    for (int l = 0; l < 3; ++l) {
      if (!Passable(threat.lanes[static_cast<size_t>(l)], l)) {
        freeUntil[l] = std::min(freeUntil[l], threat.steps - latency);
      }
    }
  }
  const int lane = LaneIndex(lerp.CurrentLane());
  const bool inAir = lerp.RunToJumpTicks() < LerpMover::kJumpSteps;
  const bool rolling = lerp.RollForwardTicks() < LerpMover::kRollSteps;
  const bool busy = inAir || rolling;

  // What comes first in this lane; a hurdle or the bar is taken in its stride.
  const Threat* next = nullptr;
  for (const Threat& threat : mThreats) {
    if (threat.lanes[static_cast<size_t>(lane)] != Kind::kNone) {
      next = &threat;
      break;
    }
  }
  const float nextSteps = next != nullptr ? next->steps - latency : kOpenLane;
  const Kind nextKind = next != nullptr ? next->lanes[static_cast<size_t>(lane)] : Kind::kNone;
  // A jump now must land in time to roll under a bar or to jump a block
  // that follows it; a hurdle can be rolled under instead.
  bool jumpBlocked = false;
  for (const Threat& threat : mThreats) {
    const float steps = threat.steps - latency;
    if (steps <= nextSteps + 1) continue;
    jumpBlocked =
        jumpBlocked || (threat.lanes[1] == Kind::kUnder && steps < LerpMover::kJumpSteps + kRollLead) ||
        (threat.lanes[static_cast<size_t>(lane)] == Kind::kBlock && steps < LerpMover::kJumpSteps + kBlockJumpLead);
  }
  if (nextKind == Kind::kOverOrUnder && !busy && nextSteps < kHurdleLead) {
    return jumpBlocked ? Action::kRoll : Action::kJump;
  }
  if (nextKind == Kind::kUnder && lane == 1) {
    if (!busy && nextSteps < kRollLead) return Action::kRoll;
    // In the air, a downward swipe cuts the jump short so that the roll can follow.
    if (inAir && lerp.RunToJumpTicks() < 40 && nextSteps < kCutJumpSteps + kRollLead) return Action::kRoll;
  }
  if (freeUntil[lane] > kComfort) return Action::kNone;

  // The reachable lane that stays open longest: out of this lane before its
  // obstacle, through the middle lane before its own, into the target in time.
  int best = lane;
  float bestFree = freeUntil[lane];
  for (int reach = 1; reach <= 2; ++reach) {
    for (int sign : {-1, 1}) {
      const int target = lane + sign * reach;
      if (target < 0 || target > 2 || freeUntil[lane] < kLeaveSteps) continue;
      if (reach == 2 && freeUntil[lane + sign] < kLaneSteps + latency + kLeaveSteps) continue;
      if (freeUntil[target] < kLaneSteps * static_cast<float>(reach) + latency * static_cast<float>(reach - 1))
        continue;
      if (freeUntil[target] > bestFree + kBetterBy) {
        best = target;
        bestFree = freeUntil[target];
      }
    }
  }
  if (best != lane) return best > lane ? Action::kLeft : Action::kRight;
  // Past the top of one jump with the next block too close for the landing:
  // a downward swipe cuts the jump short, so that the next one starts in time.
  const int jumped = lerp.RunToJumpTicks();
  if (inAir && !Passable(nextKind, lane) && jumped >= kClearedAt && jumped < LerpMover::kJumpSteps) {
    const float landsIn = jumped < 40 ? kCutJumpSteps : static_cast<float>(49 - jumped);
    const float landsUncut = static_cast<float>(LerpMover::kJumpSteps - jumped);
    if (nextSteps - landsUncut < kBlockJumpLead && nextSteps - landsIn > kBlockJumpLast) return Action::kRoll;
  }
  // No way round: over a block, meeting it at the top of the arc.
  if (nextKind != Kind::kNone && !busy && nextSteps < kBlockJumpLead && nextSteps > kBlockJumpLast) {
    return Action::kJump;
  }
  return Action::kNone;
}

}  // namespace brisko
