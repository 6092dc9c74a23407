/*
 * Fixes the order of a frame's drawing and leaves the drawing itself to virtual hooks. Render
 * walks the scene's registry, and EndOfFrame then serves a pending capture.
 */
#include "engine/render/RenderBackend.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawPreparer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/ScreenCapture.h"

namespace brisko {

void RenderBackend::Render(Scene& scene) {
  RenderRegistry& registry = scene.System<RenderRegistry>();
  // By index: preparing may enable or disable others.
  for (size_t i = 0; i < registry.preparers().size(); ++i) registry.preparers()[i]->PrepareDraw();
  BeginDraw(scene);
  // Sorted after the preparers have run, so a depth they change counts in this same frame.
  const std::vector<Camera*>& cameras = registry.CamerasByDepth();
  // By index: a pre-render hook may enable or disable cameras.
  for (size_t i = 0; i < cameras.size(); ++i) {
    Camera& camera = *cameras[i];
    camera.SendPreRender();
    DrawCamera(scene, registry, camera);
    camera.SendPostRender();
  }
  DrawInterface(scene);
  EndDraw(scene);
}

void RenderBackend::EndOfFrame(Scene& /*scene*/) {
  // Taking the request clears it, so a capture gets one attempt; a failure is reported too, so the
  // finished count still moves.
  if (auto path = ScreenCapture::TakeRequest()) {
    const bool written = WriteCapture(*path);
    if (!written) LogWarn("Screen capture to {} failed", path->string());
    ScreenCapture::ReportFinished(written);
  }
}

}  // namespace brisko
