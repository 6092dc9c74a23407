// Building the track ahead: each point reached counts one for the score and
// may release the oldest piece, place a new piece with its decoration,
// obstacles and power-ups, move the lap gate or change the mist theme.
#include "game/runner/LerpMover.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/runner/PathPatch.h"
#include "game/runner/controls/Goal.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/controls/TextureAnimator.h"
#include "game/common/state/ScoreManager.h"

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

void Hide(Transform* transform, Vector3 place) {
  if (transform) transform->SetPosition(place);
}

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
  mEnvIndex = e;
  SetVariantPair(e);
  mCurrObsIndex = kObstacleSet[e];
  const int first = kVariantPair[e];
  const Vector3 startScale(-kS, kS, -kS);
  PlacePiece(first, startScale);
  PlacePiece(kGroupSize + first, startScale);
  mRunningPatches = {PathAryPaches[kGroupSize + first], PathAryPaches[first], PathAryPaches[first + 1]};
  CurPathId = first;
  NxtPathID = first + 1;
  if (textureAnimator) textureAnimator->SetSkyBox(e);
  mEnvIndex = (e + 1) % kEnvironmentCount;
}

void LerpMover::SetVariantPair(int environment) {
  mRangeStart = kVariantPair[environment];
  mRangeEnd = mRangeStart + 2;
}

int LerpMover::UpdateCurrentOb() const {
  if (mEnvIndex == 1) return 0;
  if (mEnvIndex == 7) return 12;
  return mCurrObsIndex >= 13 ? 0 : mCurrObsIndex + kObstaclesPerSet;
}

void LerpMover::PositionForFuture(int index) {
  const int distance = ScoreManager::Distance() + 1;
  ScoreManager::SetDistance(distance);
  ShowScore(distance - 1);
  if (ScoreManager::DailyChallengeID == kDistanceChallenge && distance > ScoreManager::DailyChallengeAmount) {
    ScoreManager::DailyChallengeID = -1;
    if (inputManager) inputManager->CompleteDailyChallenge();
    if (GoalTxt) {
      GoalTxt->SetMessgage(InGameNotification::GoalCompleted);
      GoalTxt->SetEnabled(true);
    }
  }

  if (IsReleaseIndex(index) && mRunningPatches[0]) mRunningPatches[0]->ResetPatch();

  const Switch* sw = FindSwitch(index);
  if (sw) {
    mRunningPatches[0] = PathAryPaches[static_cast<size_t>(CurPathId)];
    mRunningPatches[1] = PathAryPaches[static_cast<size_t>(NxtPathID)];
    CurPathId = NxtPathID;
    mCriticalStep = true;
    int c = Random::Range(mRangeStart, mRangeEnd);
    const int base = sw->group * kGroupSize;
    if (sw->avoidRepeat && c + base == CurPathId) {
      ++c;
      if (c >= mRangeEnd) c = mRangeStart;
    }
    NxtPathID = c + base;
    mRunningPatches[2] = PathAryPaches[static_cast<size_t>(NxtPathID)];
    PlacePiece(NxtPathID, sw->scale);
  }

  if (index == kMistChangeIndex) {
    if (textureAnimator) textureAnimator->SetChangeMist(mEnvIndex == 0 ? kLastEnvironment : mEnvIndex - 1);
    if (mEnvIndex == kLastEnvironment) TightenObstacleLocks();
  }

  if (mCriticalStep && sw) {
    SchedulePowerUps();
    MoveGate();
    PlaceDecoration(sw->group, sw->scale);
    FillObstacleSlots(sw->group);
    if (sw->group == 0) mEnvPart_0_Top = mEnvPart_0_Top == 0 ? 1 : 0;
    if (sw->group == 2) mEnvPart_2_Top = mEnvPart_2_Top == 3 ? 4 : 3;
    mCriticalStep = false;
  }
}

void LerpMover::TightenObstacleLocks() {
  if (mLap < 3) ++mLap;
  if (mLap == 1) {
    mObsLock_0 = 1;
    mObsLock_1 = 2;
  } else if (mLap == 2) {
    mObsLock_0 = -1;
    mObsLock_1 = 3;
  } else {
    mObsLock_0 = -1;
    mObsLock_1 = -1;
  }
}

void LerpMover::PlacePiece(int pieceIndex, Vector3 scale) {
  PathPatch* piece = PathAryPaches[static_cast<size_t>(pieceIndex)];
  if (!piece) return;
  piece->transform().SetLocalScale(scale);
  piece->transform().SetPosition(Vector3(0, 0, 0));
}

void LerpMover::SchedulePowerUps() {
  ++mStepCount;
  ++mMagnetCount;
  ++mShieldCount;
  ++mBoostCount;
  ++mATM_Count;
  if (mATM_Count >= mATM_CountLimit) {
    mATM_Count = mBoostCount = mShieldCount = mMagnetCount = 0;
    mATMDue = true;
  } else if (mBoostCount >= mBoostCountLimit) {
    mBoostCount = mShieldCount = mMagnetCount = 0;
    mBoostDue = true;
  } else if (mShieldCount >= mShieldCountLimit) {
    mShieldCount = mMagnetCount = 0;
    mShieldDue = true;
  } else if (mMagnetCount >= mMagnetCountLimit) {
    mMagnetCount = 0;
    mMagnetDue = true;
  }
}

void LerpMover::MoveGate() {
  if (mStepCount == 6) Hide(Gate, kGateHidden);
  if (mStepCount != 12) return;
  mStepCount = 0;
  if (Gate) Gate->SetPosition(GatePlace);
  SetVariantPair(mEnvIndex);
  mEnvIndex = (mEnvIndex + 1) % kEnvironmentCount;
}

void LerpMover::PlaceDecoration(int group, Vector3 scale) {
  const int slot = group == 0 ? mEnvPart_0_Top : (group == 1 ? mEnvPart_1_Top : mEnvPart_2_Top);
  mLevelID = Random::Range(0, 2);
  if (mLevelID > mMaxLevelID) mMaxLevelID = mLevelID;
  Hide(TCoinSets[static_cast<size_t>(slot)], kChunkHidden);
  Transform* chunk = EnvObs[static_cast<size_t>(mLevelID * kChunkSlots + slot)];
  TCoinSets[static_cast<size_t>(slot)] = chunk;
  mCurrentChunk = chunk;
  if (!chunk) return;
  chunk->SetLocalScale(scale);
  chunk->SetPosition(Vector3(0, 0, 0));
}

void LerpMover::FillObstacleSlots(int group) {
  Transform* chunk = mCurrentChunk;
  if (!chunk) return;
  // Coins and decorations come back each time their chunk is placed.
  for (int c = kSlotsPerChunk; c < chunk->childCount(); ++c) chunk->GetChild(c)->gameObject().SetActive(true);

  const int slots = chunk->childCount() < kSlotsPerChunk ? chunk->childCount() : kSlotsPerChunk;
  for (int i = 0; i < slots; ++i) {
    Transform& slot = *chunk->GetChild(i);
    Hide(ObsList[static_cast<size_t>(mPrevObsIndex + mObsTopIndex)], kObstacleHidden);
    const int attach = Random::Range(0, 3);
    DetachPickups(slot);
    if (!AttachDuePickup(slot, attach) && i != mObsLock_0 && i != mObsLock_1) {
      if (Transform* obstacle = ObsList[static_cast<size_t>(mCurrObsIndex + mObsTopIndex)]) {
        PlaceInFrame(*obstacle, slot);
      }
    }
    mObsTopIndex = (mObsTopIndex + 1) % kObstaclesPerSet;
    if (++mTempStepper > 11) {
      mTempStepper = 0;
      mPrevObsIndex = mCurrObsIndex;
      if (group == 0 && mStepCount == 0) mCurrObsIndex = UpdateCurrentOb();
    }
  }
}

bool LerpMover::IsPickup(const Transform* t) const {
  return t && (t == MagnetT || t == ShieldT || t == BoostT || t == ATM_T);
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
  if (mMagnetDue) {
    mMagnetDue = false;
    pickup = MagnetT;
  } else if (mBoostDue) {
    mBoostDue = false;
    pickup = BoostT;
  } else if (mShieldDue) {
    mShieldDue = false;
    pickup = ShieldT;
  } else if (mATMDue && ScoreManager::IsATM_available) {
    mATMDue = false;
    pickup = ATM_T;
  } else {
    return false;
  }
  if (!pickup) return true;
  Transform* point = attach < 2 && attach < slot.childCount() ? slot.GetChild(attach) : &slot;
  pickup->SetParent(point, false);
  pickup->SetLocalPosition(Vector3(0, 0, 0));
  // The attach point's frame: a side lane's point is the slot turned about
  // the track's centre line, and the pickup's ring of copies turns with it.
  pickup->SetLocalRotation(Quaternion(1, 0, 0, 0));
  return true;
}

}  // namespace brisko
