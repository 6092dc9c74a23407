/*
 * Takes components out of the per-scene lists and puts the cameras in drawing order.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace brisko {

// Erasing by address keeps the order of the rest and does nothing if the entry is absent.
void RenderRegistry::Remove(Camera& c) { std::erase(mCameras, &c); }
void RenderRegistry::Remove(MeshRenderer& r) { std::erase(mRenderers, &r); }
void RenderRegistry::Remove(ParticleEmitter& e) { std::erase(mEmitters, &e); }
void RenderRegistry::Remove(ShadowBlob& b) { std::erase(mShadows, &b); }
void RenderRegistry::Remove(DrawPreparer& p) { std::erase(mPreparers, &p); }

// Sorts the member list itself, so the returned reference shows later additions and removals.
const std::vector<Camera*>& RenderRegistry::CamerasByDepth() {
  std::stable_sort(mCameras.begin(), mCameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return mCameras;
}

}  // namespace brisko
