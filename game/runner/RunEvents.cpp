/*
 * Sets the animator's turn parameter back to 0, if RunAni is set.
 */
#include "game/runner/RunEvents.h"

#include "engine/anim/Animator.h"

namespace brisko {

void RunEvents::EndTurn() {
  if (RunAni) RunAni->SetInteger("turn", 0);
}

}  // namespace brisko
