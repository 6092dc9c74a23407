#pragma once

#include "engine/core/Component.h"

namespace brisko {

class LerpMover;
class int_;

// An obstacle's trigger: on contact it passes a collision volume to the
// runner through the holder int_ and reports the hit. The runner judges
// survival by the obstacle's kind.
class ObstacleHit : public Component {
 public:
  LerpMover* Lerp = nullptr;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;

 protected:
  // The volume the runner disables while it dies.
  virtual Collider* VolumeToHold(Collider& entering) = 0;
  virtual void Report(LerpMover& lerp) = 0;

 private:
  int_* mHolder = nullptr;
};

// A plain obstacle: never survived. Holds the runner's own volume.
class Obstacle : public ObstacleHit {
 protected:
  Collider* VolumeToHold(Collider& entering) override { return &entering; }
  void Report(LerpMover& lerp) override;
};

// An obstacle to roll under in the middle lane.
class ObstacleUnder : public ObstacleHit {
 protected:
  Collider* VolumeToHold(Collider& entering) override;
  void Report(LerpMover& lerp) override;
};

// An obstacle to jump over or roll under.
class ObstacleOverOrUnder : public ObstacleHit {
 protected:
  Collider* VolumeToHold(Collider& entering) override;
  void Report(LerpMover& lerp) override;
};

}  // namespace brisko
