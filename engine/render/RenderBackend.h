#pragma once

#include <filesystem>

#include "engine/core/EngineModule.h"
#include "engine/render/RenderSettings.h"

namespace brisko {

class Camera;
class RenderRegistry;
class Scene;

// The render step, shared by every back end. Each frame it has the draw
// preparers (DrawPreparer) ready what they draw, then draws every
// enabled camera in order of depth, between the camera object's OnPreRender
// and OnPostRender (so per-camera fog is in RenderSettings while the camera
// draws), then the interface on top. At the end of the frame it writes a
// screen capture if one was asked for. Back ends supply the drawing.
class RenderBackend : public EngineModule {
 public:
  void Render(Scene& scene) override;
  void EndOfFrame(Scene& scene) override;
  // Each scene sets up its own fog and sky.

 protected:
  virtual void BeginDraw(Scene& /*scene*/) {}
  // Draw what `camera` sees: its clear, the sky, the renderers and particles
  // on layers it sees, with RenderSettings as they are now.
  virtual void DrawCamera(Scene& scene, RenderRegistry& registry, Camera& camera) = 0;
  // Draw the interface canvases over everything.
  virtual void DrawInterface(Scene& /*scene*/) {}
  virtual void EndDraw(Scene& /*scene*/) {}
  // Write the finished frame to `path`; true when the file was written.
  virtual bool WriteCapture(const std::filesystem::path& path) = 0;
};

}  // namespace brisko
