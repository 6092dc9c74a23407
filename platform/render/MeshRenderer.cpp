/*
 * Lists the renderer in its scene's RenderRegistry while enabled, which is where drawing code
 * finds it.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Scene.h"
#include "platform/render/RenderRegistry.h"

namespace brisko {

void MeshRenderer::OnEnable() { scene().System<RenderRegistry>().Add(*this); }
void MeshRenderer::OnDisable() { scene().System<RenderRegistry>().Remove(*this); }

}  // namespace brisko
