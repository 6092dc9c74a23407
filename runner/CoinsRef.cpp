#include "runner/CoinsRef.h"

#include "platform/core/Transform.h"

namespace brisko {

void CoinsRef::Awake() { sInstance = this; }

void CoinsRef::FixedUpdate() { transform().Rotate(Vector3(0, 1, 0)); }

void CoinsRef::OnDestroy() {
  if (sInstance == this) sInstance = nullptr;
}

}  // namespace brisko
