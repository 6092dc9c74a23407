#include "runner/Coins.h"

#include "platform/core/Transform.h"
#include "runner/CoinsRef.h"

namespace brisko {

void Coins::OnEnable() {
  if (CoinsRef* ref = CoinsRef::Instance()) transform().SetLocalRotation(ref->transform().localRotation());
}

void Coins::FixedUpdate() { transform().Rotate(Vector3(0, 1, 0)); }

}  // namespace brisko
