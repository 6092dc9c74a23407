#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace brisko {

// A renderer that draws nothing and remembers what it would have drawn, for
// tests and headless runs. A screen capture writes a small placeholder PNG
// (8x8 pixels in the first camera's clear colour) so that code waiting for
// the file goes on.
class NullRenderer : public RenderBackend {
 public:
  struct CameraDraw {
    std::string cameraObject;  // the camera object's path
    FogSettings fog;           // fog while it drew
    std::shared_ptr<Material> sky;
    int renderers = 0;  // renderers it would draw
    int particles = 0;  // live particles it would draw
    int shadows = 0;    // shadow blobs it would draw
  };

  [[nodiscard]] const std::vector<CameraDraw>& lastFrame() const { return mDraws; }
  [[nodiscard]] std::int64_t framesDrawn() const { return mFrames; }
  [[nodiscard]] const FogSettings& lastFog() const { return mLastFog; }
  [[nodiscard]] const std::shared_ptr<Material>& lastSky() const { return mLastSky; }
  [[nodiscard]] int capturesWritten() const { return mCaptures; }

 protected:
  void BeginDraw(Scene& scene) override;
  void DrawCamera(Scene& scene, RenderRegistry& registry, Camera& camera) override;
  bool WriteCapture(const std::filesystem::path& path) override;

 private:
  std::vector<CameraDraw> mDraws;
  std::int64_t mFrames = 0;
  FogSettings mLastFog;
  std::shared_ptr<Material> mLastSky;
  int mCaptures = 0;
  Color mClearColor = kBlack;
};

}  // namespace brisko
