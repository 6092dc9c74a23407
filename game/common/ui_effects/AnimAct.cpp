/*
 * The second child follows OnEnable and OnDisable, and configureAni shows it as well. With any
 * child count other than two no child is switched, though OnDisable still resets the position.
 */
#include "game/common/ui_effects/AnimAct.h"

#include "engine/core/GameObject.h"

namespace brisko {

void AnimAct::ShowSecondChild(bool show) {
  if (transform().childCount() == 2) transform().GetChild(1)->gameObject().SetActive(show);
}

int AnimAct::configureAni(int id) {
  speed = id;
  SetEnabled(true);
  ShowSecondChild(true);
  return Gap;
}

void AnimAct::OnEnable() { ShowSecondChild(true); }

void AnimAct::OnDisable() {
  transform().SetPosition({0, 0, 0});
  ShowSecondChild(false);
}

}  // namespace brisko
