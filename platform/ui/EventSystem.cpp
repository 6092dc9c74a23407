/*
 * Keeps an event system registered with its scene's UiSystem only while it is enabled.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/Scene.h"
#include "platform/ui/UiSystem.h"

namespace brisko {

void EventSystem::OnEnable() { scene().System<UiSystem>().Add(*this); }
void EventSystem::OnDisable() { scene().System<UiSystem>().Remove(*this); }

}  // namespace brisko
