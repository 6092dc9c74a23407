/*
 * Lists the component in its scene's RenderRegistry while it is enabled, and removes it when
 * disabled.
 */
#include "platform/render/DrawPreparer.h"

#include "platform/core/Scene.h"
#include "platform/render/RenderRegistry.h"

namespace brisko {

void DrawPreparer::OnEnable() { scene().System<RenderRegistry>().Add(*this); }
void DrawPreparer::OnDisable() { scene().System<RenderRegistry>().Remove(*this); }

}  // namespace brisko
