#pragma once

#include <memory>

#include "engine/desktop/gl/FrameTarget.h"
#include "engine/desktop/gl/GpuMeshCache.h"
#include "engine/desktop/gl/GpuTextureCache.h"
#include "engine/desktop/gl/InterfaceDrawer.h"
#include "engine/desktop/gl/SceneDrawer.h"
#include "engine/render/RenderBackend.h"

namespace brisko {

class AppWindow;

// The OpenGL back end of the render step: draws each camera (SceneDrawer),
// then the interface (InterfaceDrawer), into a frame target the window's
// size, copies it to the window, and reads it back for screen captures.
class GlRenderer : public RenderBackend {
 public:
  explicit GlRenderer(AppWindow& window);

  // False when a shader failed to build (the log says which).
  [[nodiscard]] bool valid() const { return mScene.valid() && mInterface.valid(); }
  // The finished frame as RGBA rows from the bottom up.
  void ReadFrame(int& width, int& height, std::vector<std::uint8_t>& pixels) const;
  // Counts of the last frame, for benchmarks.
  [[nodiscard]] int lastDrawCalls() const { return mDrawCalls; }
  // Off: frames go by undrawn (the game runs the same), until switched on
  // for the frames to be seen; a screenshot run draws only its last ones.
  void SetDrawing(bool on) { mDrawing = on; }

  void Render(Scene& scene) override;
  void OnSceneLoaded(Scene& scene) override;

 protected:
  void BeginDraw(Scene& scene) override;
  void DrawCamera(Scene& scene, RenderRegistry& registry, Camera& camera) override;
  void DrawInterface(Scene& scene) override;
  void EndDraw(Scene& scene) override;
  bool WriteCapture(const std::filesystem::path& path) override;

 private:
  AppWindow& mWindow;
  FrameTarget mTarget;
  GpuTextureCache mTextures;
  GpuMeshCache mMeshes;
  SceneDrawer mScene;
  InterfaceDrawer mInterface;
  int mWidth = 0, mHeight = 0;
  int mDrawCalls = 0;
  bool mDrawing = true;
};

}  // namespace brisko
