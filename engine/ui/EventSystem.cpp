/*
 * Keeps an event system registered with its scene's UiSystem exactly between enabling and
 * disabling.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"

namespace brisko {

void EventSystem::OnEnable() { scene().System<UiSystem>().Add(*this); }
void EventSystem::OnDisable() { scene().System<UiSystem>().Remove(*this); }

}  // namespace brisko
