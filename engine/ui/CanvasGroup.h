#pragma once

#include "engine/core/Component.h"

namespace brisko {

class GameObject;

// Fades and locks a whole branch of the interface: the alpha multiplies the
// colours of everything under it, and a group that is not interactable (or
// does not block presses) applies to every element below it too.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // Along the object's parent chain, counting enabled groups only.
  [[nodiscard]] static float EffectiveAlpha(const GameObject& object);
  [[nodiscard]] static bool EffectiveInteractable(const GameObject& object);
  [[nodiscard]] static bool EffectiveBlocksRaycasts(const GameObject& object);
};

}  // namespace brisko
