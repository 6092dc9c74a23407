#pragma once

#include "engine/core/Component.h"

namespace brisko {

class Transform;

// Turns a glow sprite to face away from the camera.
class Glow : public Component {
 public:
  Transform* CamT = nullptr;

  void Update() override;
};

}  // namespace brisko
