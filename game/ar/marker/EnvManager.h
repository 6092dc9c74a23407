#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace brisko {

class GameController;
class GameObject;
class Label;
class Material;
class Transform;

// A self-running side road: four markers run a quarter cycle apart, carrying
// side obstacles and, on every tenth deal, a cash machine; the road's cycle
// shortens to NewTickLimit after the first one.
class EnvManager : public Component {
 public:
  std::vector<GameObject*> objsToHide;
  Label* TimerLBL = nullptr;
  Transform* RootT = nullptr;
  // The AR scene controller; the road only needs it to be present.
  GameController* gameController = nullptr;
  std::shared_ptr<Material> RoadMat;
  bool Run = false;
  Transform* Point_0 = nullptr;
  Transform* Point_1 = nullptr;
  Transform* Point_2 = nullptr;
  Transform* Point_3 = nullptr;
  float Speed = 0;
  int TickLimit = 100;
  Transform* Ob_1 = nullptr;
  Transform* Ob_3 = nullptr;
  Transform* Atm_T = nullptr;
  int HitLimitOffset = 0;
  int NewTickLimit = 100;

  void SetOrientation(int isFlat);
  void Init(int i);
  bool IsAtm();
  void HideATMonHit();

  void Awake() override;
  // Desktop builds: keys 1 and 2 select flat and upright.
  void Update() override;
  void FixedUpdate() override;

  [[nodiscard]] int ticks() const { return mTicks; }
  [[nodiscard]] int runTime() const { return mRunTime; }
  [[nodiscard]] int side1() const { return mSide_1; }
  [[nodiscard]] int side3() const { return mSide_3; }
  [[nodiscard]] bool atmOnSide1() const { return mIsSide_1_Atm; }
  [[nodiscard]] bool atmOnSide3() const { return mIsSide_3_Atm; }

 private:
  [[nodiscard]] Transform* Marker(int k) const;
  [[nodiscard]] int Phase(int k) const;
  void Deal(Transform& marker, Transform& obstacle, int& side, bool& atmHere);
  void SetCycle(int limit);

  int mTicks = 0;
  int mOffset = 0;
  float mOffSetVal = 0;
  int mSide_1 = 1;
  int mSide_3 = 1;
  bool mIsSide_1_Atm = false;
  bool mIsSide_3_Atm = false;
  int mSecondsTick = 0;
  int mRunTime = 0;
  int mAtmTicks = 0;
};

}  // namespace brisko
