#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brisko {

class TriGameController;

// One falling object of the shooter: from a spawn point it falls 8.5 units
// on an eased path in TickLimit fixed steps, while the game plays. Landing
// costs DecVal energy; a shot one costs nothing, except a bomb.
class Faller : public Component {
 public:
  enum class OB_T : int { type_1 = 0, type_2 = 1, type_3 = 2, bomb = 3 };
  // Off to the side, out of view, between falls.
  static constexpr Vector3 kOutOfView{-1000, -1000, -1000};
  static constexpr int kShotBombCost = 25;

  TriGameController* triGameController = nullptr;
  OB_T ob_T = OB_T::type_1;
  std::vector<Vector3> SpawnPoints;  // local positions, by spawn point 0 to 3
  int TickLimit = 200;               // a kind outside the four keeps this
  int DecVal = 0;

  int mTicks = 0;
  float mStepFac = 0;
  float mSmoothStep = 0;
  Vector3 mStartPoint{0, 0, 0};
  Vector3 mEndOffsetV{0, -8.5f, 0};

  void Spawn(int poID);
  void ShootHit();
  [[nodiscard]] bool falling() const { return enabled(); }

  void Awake() override;
  void FixedUpdate() override;

  // Fall time and landing cost of each kind.
  struct KindValues {
    int tickLimit;
    int landingCost;
  };
  [[nodiscard]] static KindValues ValuesOf(OB_T kind);

 private:
  void Land();
};

}  // namespace brisko
