/*
 * Adds the component to its scene's RenderRegistry when it is enabled and removes it when
 * disabled.
 */
#include "engine/render/DrawPreparer.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderRegistry.h"

namespace brisko {

void DrawPreparer::OnEnable() { scene().System<RenderRegistry>().Add(*this); }
void DrawPreparer::OnDisable() { scene().System<RenderRegistry>().Remove(*this); }

}  // namespace brisko
