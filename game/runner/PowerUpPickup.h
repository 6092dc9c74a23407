#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brisko {

class LerpMover;
class SFX_C;

// A pickup on the track: on contact it hides itself far away, shows the
// pick-up flash, then tells the runner. The four kinds differ only in the
// runner operation they call.
class PowerUpPickup : public Component {
 public:
  static constexpr Vector3 kHidden{-500, -500, -500};

  LerpMover* Lerp = nullptr;
  // The flash shown on the runner (set in the scene; may be none).
  SFX_C* Flash = nullptr;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  virtual void Apply(LerpMover& lerp) = 0;
};

class ObMagnet : public PowerUpPickup {
 protected:
  void Apply(LerpMover& lerp) override;
};

class ObShield : public PowerUpPickup {
 protected:
  void Apply(LerpMover& lerp) override;
};

class ObBoost : public PowerUpPickup {
 protected:
  void Apply(LerpMover& lerp) override;
};

class ObATM : public PowerUpPickup {
 protected:
  void Apply(LerpMover& lerp) override;
};

}  // namespace brisko
