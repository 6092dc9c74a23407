/*
 * Moves four markers along the road from one shared tick counter, each a quarter cycle ahead of
 * the one before. When marker 1 or 3 returns to its start, Deal gives it a new side and either its
 * obstacle or the shared cash machine. The road texture scrolls from the same counter, and a new
 * cycle length is taken over only at a cycle's end.
 */
#include "game/ar/marker/EnvManager.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"

namespace brisko {

namespace {

// Counts as one second only while the fixed step is 0.02 s.
constexpr int kStepsPerSecond = 50;
constexpr int kAtmEvery = 10;
constexpr float kMarkerStart = -15;
constexpr float kMarkerHeight = -1.2f;
constexpr Vector3 kUnderRoad{0, -18, 0};
constexpr Vector3 kAtmScale{3, 3, 1.5f};

}  // namespace

void EnvManager::Awake() {
  // Must come before the loop, which places the markers by mOffset.
  SetCycle(TickLimit);
  for (int k = 0; k < 4; ++k) {
    if (Transform* marker = Marker(k)) {
      marker->SetLocalPosition(Vector3(0, Speed * static_cast<float>(mOffset * k) + kMarkerStart, kMarkerHeight));
    }
  }
  mTicks = 0;
  mIsSide_1_Atm = mIsSide_3_Atm = false;
}

void EnvManager::SetCycle(int limit) {
  mOffset = static_cast<int>(std::floor(static_cast<float>(limit) * 0.25f));
  // A full cycle scrolls four whole texture lengths, so a repeating texture shows no seam at the
  // wrap. A limit of 100 gives an offset of 25 ticks and -0.04 per tick.
  mOffSetVal = limit != 0 ? -4.0f / static_cast<float>(limit) : 0.0f;
}

void EnvManager::Update() {
  if (Input::GetKeyUp(KeyCode::kAlpha1)) SetOrientation(1);
  if (Input::GetKeyUp(KeyCode::kAlpha2)) SetOrientation(0);
}

Transform* EnvManager::Marker(int k) const {
  switch (k) {
    case 0: return Point_0;
    case 1: return Point_1;
    case 2: return Point_2;
    default: return Point_3;
  }
}

int EnvManager::Phase(int k) const {
  if (TickLimit <= 0) return 0;
  return (mTicks + k * mOffset) % TickLimit;
}

void EnvManager::FixedUpdate() {
  if (!Run || TickLimit <= 0) return;

  if (++mSecondsTick >= kStepsPerSecond) {
    mSecondsTick = 0;
    ++mRunTime;
    if (TimerLBL) TimerLBL->text = std::to_string(mRunTime) + " s";
  }

  // The counter reaches TickLimit itself before it wraps, as the change of cycle below waits for
  // that value.
  mTicks = mTicks == TickLimit ? 0 : mTicks + 1;
  for (int k = 0; k < 4; ++k) {
    if (Transform* marker = Marker(k)) {
      marker->SetLocalPosition(Vector3(0, Speed * static_cast<float>(Phase(k)) + kMarkerStart, kMarkerHeight));
    }
  }
  // Phase 0 is the marker's start position. With a limit of 100, marker 1 is dealt at tick 75 and
  // marker 3 at tick 25.
  if (Phase(1) == 0 && Point_1 && Ob_1) Deal(*Point_1, *Ob_1, mSide_1, mIsSide_1_Atm);
  if (Phase(3) == 0 && Point_3 && Ob_3) Deal(*Point_3, *Ob_3, mSide_3, mIsSide_3_Atm);

  if (RoadMat) RoadMat->mainTextureOffset = Vector2(0, mOffSetVal * static_cast<float>(mTicks));

  if (mTicks == TickLimit && NewTickLimit > 0) {
    TickLimit = mTicks = NewTickLimit;
    HitLimitOffset = NewTickLimit / 6;
    // A cycle covers 15 units at any length. Going from 100 ticks at 0.15 to 60 at 0.25 causes no
    // jump: a quarter cycle is 3.75 units in both.
    Speed = 15.0f / static_cast<float>(NewTickLimit);
    SetCycle(NewTickLimit);
  }
}

void EnvManager::Deal(Transform& marker, Transform& obstacle, int& side, bool& atmHere) {
  side = Random::Range(0, 2) == 0 ? -1 : 1;
  if (IsAtm()) {
    obstacle.SetParent(RootT, false);
    obstacle.SetLocalPosition(kUnderRoad);
    if (Atm_T) {
      Atm_T->SetParent(&marker, false);
      Atm_T->SetLocalPosition(Vector3(static_cast<float>(side) * 5, 0, 0));
      Atm_T->SetLocalScale(kAtmScale);
    }
    atmHere = true;
    return;
  }
  // Only the marker that holds the machine may put it away; otherwise the other marker's next deal
  // would take it off the road too early.
  if (atmHere && Atm_T) {
    Atm_T->SetParent(RootT, false);
    Atm_T->SetLocalPosition(kUnderRoad);
    // Undoes the zero scale that HideATMonHit may have left.
    Atm_T->SetLocalScale(kAtmScale);
  }
  atmHere = false;
  obstacle.SetParent(&marker, false);
  obstacle.SetLocalPosition(Vector3(static_cast<float>(side) * 11, 0, 1.2f));
}

// Each call advances the counter, which both sides share, so calling it outside Deal would shift
// the tenth deal.
bool EnvManager::IsAtm() {
  const bool tenth = mAtmTicks == kAtmEvery - 1;
  mAtmTicks = (mAtmTicks + 1) % kAtmEvery;
  return tenth;
}

void EnvManager::SetOrientation(int isFlat) {
  const bool flat = isFlat == 1;
  if (RootT) {
    RootT->SetLocalPosition(flat ? Vector3(0, 0.5f, 0) : Vector3(0, -0.71f, 0));
    RootT->SetLocalEulerAngles(flat ? Vector3(-90, 0, 0) : Vector3(0, 0, 0));
    RootT->SetLocalScale(flat ? Vector3(0.5f, 0.5f, 0.5f) : Vector3(1, 1, 1));
  }
  for (GameObject* object : objsToHide) {
    if (object) object->SetActive(!flat);
  }
}

void EnvManager::Init(int i) {
  if (Ob_1) Ob_1->SetLocalPosition(Vector3(-11.0f * static_cast<float>(i), 0, 1.2f));
  if (Ob_3) Ob_3->SetLocalPosition(Vector3(11.0f * static_cast<float>(i), 0, 1.2f));
  // The sides must match the signs of the positions above: an i of 1 puts Ob_1 at -11 and Ob_3 at
  // 11.
  mSide_1 = -i;
  mSide_3 = i;
}

void EnvManager::HideATMonHit() {
  // Scaling to zero leaves the machine on its marker, so Deal's bookkeeping still holds.
  if (Atm_T) Atm_T->SetLocalScale(Vector3(0, 0, 0));
}

}  // namespace brisko
