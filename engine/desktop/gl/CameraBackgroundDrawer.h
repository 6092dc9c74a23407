#pragma once

#include "engine/desktop/gl/FullScreenTriangle.h"
#include "engine/desktop/gl/GpuTextureCache.h"
#include "engine/desktop/gl/ShaderProgram.h"

namespace brisko {

class Camera;

// Draws a camera's background picture over its viewport, behind everything
// else (a device camera's view in AR). The picture is a streamed texture:
// each new frame replaces the GL copy in place.
class CameraBackgroundDrawer {
 public:
  CameraBackgroundDrawer(GlslDialect dialect, GpuTextureCache& textures, const FullScreenTriangle& triangle);

  [[nodiscard]] bool valid() const { return mProgram.valid(); }
  // Draws the camera's picture into the bound viewport; false when it has none.
  bool Draw(const Camera& camera);

 private:
  GpuTextureCache& mTextures;
  ShaderProgram mProgram;
  const FullScreenTriangle& mTriangle;
  GLint mUvRect = -1, mTexture = -1;
};

}  // namespace brisko
