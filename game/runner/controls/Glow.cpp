#include "game/runner/controls/Glow.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace brisko {

void Glow::Update() {
  if (CamT == nullptr) return;
  const Vector3 away = transform().position() - CamT->position();
  const float length = glm::length(away);
  if (length < 1e-6f) return;
  const Vector3 forward = away / length;
  // The scene's up is -z; fall back to y when looking straight along it.
  const Vector3 up = std::abs(forward.z) > 0.999f ? Vector3(0, 1, 0) : Vector3(0, 0, -1);
  transform().SetRotation(glm::quatLookAtLH(forward, up));
}

}  // namespace brisko
