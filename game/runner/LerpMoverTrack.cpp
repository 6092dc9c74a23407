// Building the track ahead: each point reached counts one for the score and
// may release the oldest piece, place a new piece with its decoration,
// obstacles and power-ups, move the lap gate or change the mist theme.
#include "game/runner/LerpMover.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/PathPatch.h"
#include "game/runner/controls/Goal.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/controls/TextureAnimator.h"

namespace brisko {

namespace {

constexpr int kEnvironmentCount = 8;
constexpr int kGroupSize = 10;
constexpr int kSlotsPerChunk = 4;
constexpr int kChunkSlots = 5;
constexpr int kMistChangeIndex = 110;
constexpr int kDistanceChallenge = 1;
constexpr int kLastEnvironment = kEnvironmentCount - 1;
constexpr float kS = 5.95f;

constexpr Vector3 kGateHidden{-500, 0, 0};
constexpr Vector3 kChunkHidden{-500, -500, -500};
constexpr Vector3 kObstacleHidden{-500, -500, -500};
constexpr Vector3 kPickupHidden{-1000, -1000, -1000};

// First variant of each environment's pair, and the obstacle set it starts with.
constexpr int kVariantPair[kEnvironmentCount] = {0, 2, 4, 0, 2, 4, 6, 8};
constexpr int kObstacleSet[kEnvironmentCount] = {0, 12, 24, 0, 12, 24, 12, 24};

constexpr int kReleaseIndices[] = {1, 10, 20, 29, 38, 48, 57, 66, 76, 86, 95, 105};

struct Switch {
  int index;
  int group;
  Vector3 scale;
  bool avoidRepeat;
};

// Each switch covers the next twelfth of the loop; the mirroring scale turns
// a piece authored for one quarter into the others.
constexpr Switch kSwitches[] = {
    {2, 1, {-kS, kS, -kS}, false},   {11, 2, {-kS, kS, -kS}, false},  {21, 2, {kS, kS, -kS}, true},
    {30, 1, {kS, kS, -kS}, false},   {39, 0, {kS, kS, -kS}, false},   {49, 0, {kS, -kS, -kS}, true},
    {58, 1, {kS, -kS, -kS}, false},  {67, 2, {kS, -kS, -kS}, false},  {77, 2, {-kS, -kS, -kS}, true},
    {87, 1, {-kS, -kS, -kS}, false}, {96, 0, {-kS, -kS, -kS}, false}, {106, 0, {-kS, kS, -kS}, true},
};

bool IsReleaseIndex(int index) {
  for (int r : kReleaseIndices) {
    if (r == index) return true;
  }
  return false;
}

const Switch* FindSwitch(int index) {
  for (const Switch& s : kSwitches) {
    if (s.index == index) return &s;
  }
  return nullptr;
}

void Hide(Transform& transform, Vector3 place) { transform.SetPosition(place); }

// Puts `object` in `frame`'s whole world frame: its place, its heading and
// its up, and under a mirrored chunk the mirrored side axis too. The frame's
// own rotation alone ignores the mirroring and would turn the object the
// wrong way on bends. The object keeps the size of its own scale.
void PlaceInFrame(Transform& object, const Transform& frame) {
  const glm::mat4& world = frame.localToWorldMatrix();
  const Vector3 forward = glm::normalize(Vector3(world[0]));
  const Vector3 side = Vector3(world[1]);
  const Vector3 up = glm::normalize(Vector3(world[2]));
  const Vector3 properSide = glm::cross(up, forward);
  const bool mirrored = glm::dot(properSide, side) < 0;
  object.SetPosition(Vector3(world[3]));
  object.SetRotation(glm::quat_cast(glm::mat3(forward, properSide, up)));
  const Vector3 own = object.localScale();
  object.SetLocalScale(Vector3(own.x, mirrored ? -std::abs(own.y) : std::abs(own.y), own.z));
}

}  // namespace

void LerpMover::SetEnv() {
  const int e = Random::Range(0, kEnvironmentCount);
  mSchedule.envIndex = e;
  SetVariantPair(e);
  mSchedule.currObsIndex = kObstacleSet[e];
  const int first = kVariantPair[e];
  const Vector3 startScale(-kS, kS, -kS);
  PlacePiece(first, startScale);
  PlacePiece(kGroupSize + first, startScale);
  mLayout.runningPatches = {mWiring.PathAryPaches[kGroupSize + first], mWiring.PathAryPaches[first],
                            mWiring.PathAryPaches[first + 1]};
  CurPathId = first;
  NxtPathID = first + 1;
  if (mWiring.textureAnimator) mWiring.textureAnimator->SetSkyBox(e);
  mSchedule.envIndex = (e + 1) % kEnvironmentCount;
}

void LerpMover::SetVariantPair(int environment) {
  mLayout.rangeStart = kVariantPair[environment];
  mLayout.rangeEnd = mLayout.rangeStart + 2;
}

int LerpMover::UpdateCurrentOb() const {
  if (mSchedule.envIndex == 1) return 0;
  if (mSchedule.envIndex == 7) return 12;
  return mSchedule.currObsIndex >= 13 ? 0 : mSchedule.currObsIndex + kObstaclesPerSet;
}

void LerpMover::PositionForFuture(int index) {
  const int distance = ScoreManager::Distance() + 1;
  ScoreManager::SetDistance(distance);
  ShowScore(distance);
  if (ScoreManager::DailyChallengeID == kDistanceChallenge && distance > ScoreManager::DailyChallengeAmount) {
    ScoreManager::DailyChallengeID = -1;
    mWiring.inputManager->CompleteDailyChallenge();
    mWiring.GoalTxt->SetMessgage(InGameNotification::GoalCompleted);
    mWiring.GoalTxt->SetEnabled(true);
  }

  if (IsReleaseIndex(index)) mLayout.runningPatches[0]->ResetPatch();

  const Switch* sw = FindSwitch(index);
  if (sw) {
    mLayout.runningPatches[0] = mWiring.PathAryPaches[static_cast<size_t>(CurPathId)];
    mLayout.runningPatches[1] = mWiring.PathAryPaches[static_cast<size_t>(NxtPathID)];
    CurPathId = NxtPathID;
    mLayout.criticalStep = true;
    int c = Random::Range(mLayout.rangeStart, mLayout.rangeEnd);
    const int base = sw->group * kGroupSize;
    if (sw->avoidRepeat && c + base == CurPathId) {
      ++c;
      if (c >= mLayout.rangeEnd) c = mLayout.rangeStart;
    }
    NxtPathID = c + base;
    mLayout.runningPatches[2] = mWiring.PathAryPaches[static_cast<size_t>(NxtPathID)];
    PlacePiece(NxtPathID, sw->scale);
  }

  if (index == kMistChangeIndex) {
    if (mWiring.textureAnimator) {
      mWiring.textureAnimator->SetChangeMist(mSchedule.envIndex == 0 ? kLastEnvironment : mSchedule.envIndex - 1);
    }
    if (mSchedule.envIndex == kLastEnvironment) TightenObstacleLocks();
  }

  if (mLayout.criticalStep && sw) {
    SchedulePowerUps();
    MoveGate();
    PlaceDecoration(sw->group, sw->scale);
    FillObstacleSlots(sw->group);
    if (sw->group == 0) mLayout.envPart0Top = mLayout.envPart0Top == 0 ? 1 : 0;
    if (sw->group == 2) mLayout.envPart2Top = mLayout.envPart2Top == 3 ? 4 : 3;
    mLayout.criticalStep = false;
  }
}

void LerpMover::TightenObstacleLocks() {
  if (mSchedule.lap < 3) ++mSchedule.lap;
  if (mSchedule.lap == 1) {
    mSchedule.obsLock0 = 1;
    mSchedule.obsLock1 = 2;
  } else if (mSchedule.lap == 2) {
    mSchedule.obsLock0 = -1;
    mSchedule.obsLock1 = 3;
  } else {
    mSchedule.obsLock0 = -1;
    mSchedule.obsLock1 = -1;
  }
}

void LerpMover::PlacePiece(int pieceIndex, Vector3 scale) {
  Transform& piece = mWiring.PathAryPaches[static_cast<size_t>(pieceIndex)]->transform();
  piece.SetLocalScale(scale);
  piece.SetPosition(Vector3(0, 0, 0));
}

void LerpMover::SchedulePowerUps() {
  ++mSchedule.stepCount;
  ++mSchedule.magnetCount;
  ++mSchedule.shieldCount;
  ++mSchedule.boostCount;
  ++mSchedule.atmCount;
  if (mSchedule.atmCount >= kCashMachineEvery) {
    mSchedule.atmCount = mSchedule.boostCount = mSchedule.shieldCount = mSchedule.magnetCount = 0;
    mSchedule.atmDue = true;
  } else if (mSchedule.boostCount >= kBoostEvery) {
    mSchedule.boostCount = mSchedule.shieldCount = mSchedule.magnetCount = 0;
    mSchedule.boostDue = true;
  } else if (mSchedule.shieldCount >= kShieldEvery) {
    mSchedule.shieldCount = mSchedule.magnetCount = 0;
    mSchedule.shieldDue = true;
  } else if (mSchedule.magnetCount >= kMagnetEvery) {
    mSchedule.magnetCount = 0;
    mSchedule.magnetDue = true;
  }
}

void LerpMover::MoveGate() {
  if (mSchedule.stepCount == 6) Hide(*mWiring.Gate, kGateHidden);
  if (mSchedule.stepCount != 12) return;
  mSchedule.stepCount = 0;
  mWiring.Gate->SetPosition(GatePlace);
  SetVariantPair(mSchedule.envIndex);
  mSchedule.envIndex = (mSchedule.envIndex + 1) % kEnvironmentCount;
}

void LerpMover::PlaceDecoration(int group, Vector3 scale) {
  const int slot = group == 0 ? mLayout.envPart0Top : (group == 1 ? mLayout.envPart1Top : mLayout.envPart2Top);
  mLayout.levelID = Random::Range(0, 2);
  if (mLayout.levelID > mLayout.maxLevelID) mLayout.maxLevelID = mLayout.levelID;
  Transform*& shown = mSchedule.coinSets[static_cast<size_t>(slot)];
  // Empty until the slot's first chunk is placed.
  if (shown) Hide(*shown, kChunkHidden);
  Transform* chunk = mWiring.EnvObs[static_cast<size_t>(mLayout.levelID * kChunkSlots + slot)];
  shown = chunk;
  mSchedule.currentChunk = chunk;
  chunk->SetLocalScale(scale);
  chunk->SetPosition(Vector3(0, 0, 0));
}

void LerpMover::FillObstacleSlots(int group) {
  Transform* chunk = mSchedule.currentChunk;
  // Coins and decorations come back each time their chunk is placed.
  for (int c = kSlotsPerChunk; c < chunk->childCount(); ++c) chunk->GetChild(c)->gameObject().SetActive(true);

  const int slots = chunk->childCount() < kSlotsPerChunk ? chunk->childCount() : kSlotsPerChunk;
  for (int i = 0; i < slots; ++i) {
    Transform& slot = *chunk->GetChild(i);
    Hide(*mWiring.ObsList[static_cast<size_t>(mSchedule.prevObsIndex + mSchedule.obsTopIndex)], kObstacleHidden);
    const int attach = Random::Range(0, 3);
    DetachPickups(slot);
    if (!AttachDuePickup(slot, attach) && i != mSchedule.obsLock0 && i != mSchedule.obsLock1) {
      PlaceInFrame(*mWiring.ObsList[static_cast<size_t>(mSchedule.currObsIndex + mSchedule.obsTopIndex)], slot);
    }
    mSchedule.obsTopIndex = (mSchedule.obsTopIndex + 1) % kObstaclesPerSet;
    if (++mSchedule.tempStepper > 11) {
      mSchedule.tempStepper = 0;
      mSchedule.prevObsIndex = mSchedule.currObsIndex;
      if (group == 0 && mSchedule.stepCount == 0) mSchedule.currObsIndex = UpdateCurrentOb();
    }
  }
}

bool LerpMover::IsPickup(const Transform* t) const {
  return t && (t == mWiring.MagnetT || t == mWiring.ShieldT || t == mWiring.BoostT || t == mWiring.ATM_T);
}

void LerpMover::DetachPickups(Transform& slot) {
  // Detached keeping its local values: its own scale stays what the scene
  // gave it, so it is the same size each time it is attached again.
  auto detach = [](Transform* pickup) {
    pickup->SetParent(nullptr, false);
    pickup->SetPosition(kPickupHidden);
  };
  // A pickup sits on the slot itself (after its two attach points) or on
  // one of the attach points.
  for (int c = slot.childCount() - 1; c >= 2; --c) {
    if (IsPickup(slot.GetChild(c))) detach(slot.GetChild(c));
  }
  for (int a = 0; a < 2 && a < slot.childCount(); ++a) {
    Transform& point = *slot.GetChild(a);
    for (int c = point.childCount() - 1; c >= 0; --c) {
      if (IsPickup(point.GetChild(c))) detach(point.GetChild(c));
    }
  }
}

bool LerpMover::AttachDuePickup(Transform& slot, int attach) {
  Transform* pickup = nullptr;
  if (mSchedule.magnetDue) {
    mSchedule.magnetDue = false;
    pickup = mWiring.MagnetT;
  } else if (mSchedule.boostDue) {
    mSchedule.boostDue = false;
    pickup = mWiring.BoostT;
  } else if (mSchedule.shieldDue) {
    mSchedule.shieldDue = false;
    pickup = mWiring.ShieldT;
  } else if (mSchedule.atmDue && ScoreManager::IsATM_available) {
    mSchedule.atmDue = false;
    pickup = mWiring.ATM_T;
  } else {
    return false;
  }
  Transform* point = attach < 2 && attach < slot.childCount() ? slot.GetChild(attach) : &slot;
  pickup->SetParent(point, false);
  pickup->SetLocalPosition(Vector3(0, 0, 0));
  // The attach point's frame: a side lane's point is the slot turned about
  // the track's centre line, and the pickup's ring of copies turns with it.
  pickup->SetLocalRotation(Quaternion(1, 0, 0, 0));
  return true;
}

}  // namespace brisko
