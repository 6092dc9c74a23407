/*
 * Turns a coin step by step, starting from the reference coin's rotation.
 */
#include "runner/Coins.h"

#include "platform/core/Transform.h"
#include "runner/CoinsRef.h"
#include "runner/SpinStep.h"

namespace brisko {

void Coins::OnEnable() {
  // Without a reference coin, the current rotation stays.
  if (CoinsRef* ref = CoinsRef::Instance()) transform().SetLocalRotation(ref->transform().localRotation());
}

void Coins::FixedUpdate() { transform().SetLocalRotation(transform().localRotation() * SpinStep(1)); }

}  // namespace brisko
