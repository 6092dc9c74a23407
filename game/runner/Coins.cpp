/*
 * Multiplies one SpinStep onto the coin's rotation each fixed step; with no reference coin,
 * OnEnable leaves the rotation it already has.
 */
#include "game/runner/Coins.h"

#include "engine/core/Transform.h"
#include "game/runner/CoinsRef.h"
#include "game/runner/SpinStep.h"

namespace brisko {

void Coins::Awake() { mTransform = &transform(); }

void Coins::OnEnable() {
  if (CoinsRef* ref = CoinsRef::Instance()) transform().SetLocalRotation(ref->transform().localRotation());
}

void Coins::FixedUpdate() { mTransform->SetLocalRotation(mTransform->localRotation() * SpinStep(1)); }

}  // namespace brisko
