#pragma once

#include "engine/core/Component.h"

namespace brisko {

class Animator;

// Animation-event hook on the character: its clips call EndTurn.
class RunEvents : public Component {
 public:
  Animator* RunAni = nullptr;

  void EndTurn();
};

}  // namespace brisko
