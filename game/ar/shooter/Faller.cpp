/*
 * Drops an object of the shooter's game 8.5 units from its start point over TickLimit fixed steps.
 * Spawn restarts the fall, which ends in Land or, when shot, in ShootHit; both move the object out
 * of view and report to the controller.
 */
#include "game/ar/shooter/Faller.h"

#include "engine/core/Transform.h"
#include "game/ar/shooter/TriGameController.h"

namespace brisko {

Faller::KindValues Faller::ValuesOf(OB_T kind) {
  switch (kind) {
    case OB_T::type_1: return {225, 10};
    case OB_T::type_2: return {200, 20};
    case OB_T::type_3: return {175, 30};
    case OB_T::bomb: return {250, 0};
  }
  return {0, 0};
}

void Faller::Awake() {
  Required(triGameController, "triGameController");
  const int kind = static_cast<int>(ob_T);
  // A kind outside the enum keeps the TickLimit and DecVal already set.
  if (kind >= 0 && kind <= static_cast<int>(OB_T::bomb)) {
    TickLimit = ValuesOf(ob_T).tickLimit;
    DecVal = ValuesOf(ob_T).landingCost;
  }
  mTicks = 0;
  mStepFac = TickLimit > 0 ? 1.0f / static_cast<float>(TickLimit) : 1.0f;
  mEndOffsetV = {0, -8.5f, 0};
  mStartPoint = transform().localPosition();
}

void Faller::Spawn(int poID) {
  mTicks = 0;
  // An index out of range reuses the last start point.
  if (poID >= 0 && poID < static_cast<int>(SpawnPoints.size())) mStartPoint = SpawnPoints[static_cast<size_t>(poID)];
  transform().SetLocalPosition(mStartPoint);
  SetEnabled(true);
}

void Faller::FixedUpdate() {
  // Outside play the tick count stands still, so the fall resumes where it stopped.
  if (triGameController == nullptr || !triGameController->Playing) return;
  ++mTicks;
  const float t = mStepFac * static_cast<float>(mTicks);
  mSmoothStep = Smooth(t);
  transform().SetLocalPosition(mStartPoint + mEndOffsetV * mSmoothStep);
  if (mTicks < TickLimit) return;
  SetEnabled(false);
  Land();
}

void Faller::Land() {
  // Called before the move away, as it needs the landing position.
  if (triGameController != nullptr) triGameController->ShowFX(transform().position());
  transform().SetLocalPosition(kOutOfView);
  if (triGameController == nullptr) return;
  triGameController->SetEnergyValue(DecVal);
  triGameController->FinishedCount();
}

void Faller::ShootHit() {
  SetEnabled(false);
  mTicks = TickLimit;
  transform().SetLocalPosition(kOutOfView);
  if (triGameController == nullptr) return;
  if (ob_T == OB_T::bomb) triGameController->SetEnergyValue(kShotBombCost);
  triGameController->FinishedCount();
}

}  // namespace brisko
