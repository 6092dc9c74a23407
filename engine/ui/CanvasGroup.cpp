/*
 * Combines the settings of the groups on an object and on its ancestors, read afresh on every
 * call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace brisko {

namespace {
template <class Fn>
void ForEachGroup(const GameObject& object, Fn&& fn) {
  // The walk begins at the object itself, and disabled groups have no effect.
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->enabled()) fn(*group);
    }
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1;
  // Two nested groups at 0.5 give 0.25; without a group the result stays 1.
  ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
  return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
  bool interactable = true;
  // One group that says no decides it; a nested group cannot turn it back on.
  ForEachGroup(object, [&](const CanvasGroup& g) { interactable = interactable && g.interactable; });
  return interactable;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
  bool blocks = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
  return blocks;
}

}  // namespace brisko
