#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brisko {

class Transform;

// A soft dark disc on the ground under something standing, running or
// floating on it: the cheap shadow of a phone game, drawn over opaque
// surfaces and fading out in fog. The disc lies in its object's local plane
// through `offset` at right angles to `normal` (the ground's up, in the
// object's axes), `radius` from centre to edge; it scales and turns with
// its object. With a `caster`, the disc pales and shrinks as the caster
// rises above it, and is gone at `fadeHeight`, so a jump leaves the shadow
// on the ground.
class ShadowBlob : public Component {
 public:
  float radius = 0.4f;
  float opacity = 0.55f;  // darkness at the centre, 0..1
  Vector3 offset{0, 0, 0};
  Vector3 normal{0, 1, 0};
  Transform* caster = nullptr;
  float fadeHeight = 2.5f;

  // The disc as drawn now, in world space: its centre, the two half-axes
  // that span it, and its darkness.
  struct Disc {
    Vector3 centre{0, 0, 0};
    Vector3 axisU{0, 0, 0};
    Vector3 axisV{0, 0, 0};
    float opacity = 0;
  };
  [[nodiscard]] Disc Current() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace brisko
