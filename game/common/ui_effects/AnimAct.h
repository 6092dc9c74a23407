#pragma once

#include "engine/core/Component.h"

namespace brisko {

// Shows its object's second child while it is active (when the object has
// exactly two children); hiding it also puts the object back at the origin.
class AnimAct : public Component {
 public:
  int Gap = 0;
  int speed = 0;

  // speed := id, switches itself on, shows the second child; returns Gap.
  int configureAni(int id);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowSecondChild(bool show);
};

}  // namespace brisko
