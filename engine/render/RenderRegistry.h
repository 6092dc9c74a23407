#pragma once

#include <vector>

#include "engine/core/SceneSystem.h"

namespace brisko {

class Camera;
class DrawPreparer;
class MeshRenderer;
class ParticleEmitter;
class Scene;
class ShadowBlob;

// The enabled cameras, renderers, particle emitters, shadow blobs and draw
// preparers of one scene, kept up to date by the components themselves, so
// a back end does not search the scene every frame.
class RenderRegistry : public SceneSystem {
 public:
  explicit RenderRegistry(Scene& /*scene*/) {}

  void Add(Camera& c) { mCameras.push_back(&c); }
  void Remove(Camera& c);
  void Add(MeshRenderer& r) { mRenderers.push_back(&r); }
  void Remove(MeshRenderer& r);
  void Add(ParticleEmitter& e) { mEmitters.push_back(&e); }
  void Remove(ParticleEmitter& e);
  void Add(ShadowBlob& b) { mShadows.push_back(&b); }
  void Remove(ShadowBlob& b);
  void Add(DrawPreparer& p) { mPreparers.push_back(&p); }
  void Remove(DrawPreparer& p);

  // Enabled cameras sorted by depth (stable: equal depths keep their order).
  [[nodiscard]] const std::vector<Camera*>& CamerasByDepth();
  [[nodiscard]] const std::vector<MeshRenderer*>& renderers() const { return mRenderers; }
  [[nodiscard]] const std::vector<ParticleEmitter*>& emitters() const { return mEmitters; }
  [[nodiscard]] const std::vector<ShadowBlob*>& shadows() const { return mShadows; }
  [[nodiscard]] const std::vector<DrawPreparer*>& preparers() const { return mPreparers; }

 private:
  std::vector<Camera*> mCameras;
  std::vector<MeshRenderer*> mRenderers;
  std::vector<ParticleEmitter*> mEmitters;
  std::vector<ShadowBlob*> mShadows;
  std::vector<DrawPreparer*> mPreparers;
};

}  // namespace brisko
