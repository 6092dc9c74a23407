#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace brisko {

class Animator;

// Grows its object in from `startScale` to full size over the first
// `seconds` of `animator`'s state `state`: playing that state again pops it
// again. Full size is `fullScale` where another part scales the object to
// fit (a portrait page), 1 without it.
class StatePop : public Component {
 public:
  Animator* animator = nullptr;
  std::string state;
  float seconds = 0.3f;
  float startScale = 0.6f;
  std::function<float()> fullScale;

  void Update() override;
};

}  // namespace brisko
