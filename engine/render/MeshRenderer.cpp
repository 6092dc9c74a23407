/*
 * Adds the component to its scene's RenderRegistry when it is enabled and removes it when
 * disabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderRegistry.h"

namespace brisko {

void MeshRenderer::OnEnable() { scene().System<RenderRegistry>().Add(*this); }
void MeshRenderer::OnDisable() { scene().System<RenderRegistry>().Remove(*this); }

}  // namespace brisko
