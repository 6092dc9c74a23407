#include "runner/CoinsRef.h"

#include "platform/core/Transform.h"
#include "runner/SpinStep.h"

namespace brisko {

void CoinsRef::Awake() { sInstance = this; }

void CoinsRef::FixedUpdate() { transform().SetLocalRotation(transform().localRotation() * SpinStep(1)); }

void CoinsRef::OnDestroy() {
  if (sInstance == this) sInstance = nullptr;
}

}  // namespace brisko
