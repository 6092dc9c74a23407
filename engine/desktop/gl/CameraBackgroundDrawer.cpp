/*
 * Fills the bound viewport with a camera's background picture, using one shader program and a
 * shared full-screen triangle. The constructor builds the program, and Draw does nothing but
 * return false if that failed or the picture is missing or empty.
 */
#include "engine/desktop/gl/CameraBackgroundDrawer.h"

#include "engine/desktop/gl/ShaderSources.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace brisko {

CameraBackgroundDrawer::CameraBackgroundDrawer(GlslDialect dialect, GpuTextureCache& textures,
                                               const FullScreenTriangle& triangle)
    : mTextures(textures), mTriangle(triangle) {
  if (mProgram.Build(dialect, shader_sources::kBackgroundVertex, shader_sources::kBackgroundFragment)) {
    // Looked up only after a successful build; otherwise the locations stay -1 and Draw returns
    // before using them.
    mUvRect = mProgram.Uniform("uUvRect");
    mTexture = mProgram.Uniform("uTexture");
  }
}

bool CameraBackgroundDrawer::Draw(const Camera& camera) {
  const Texture* picture = camera.backgroundImage.get();
  if (!valid() || picture == nullptr || picture->width() <= 0 || picture->height() <= 0) return false;
  mProgram.Use();
  const Camera::TextureRect& r = camera.backgroundImageRect;
  glUniform4f(mUvRect, r.u0, r.v0, r.u1, r.v1);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, mTextures.Get(camera.backgroundImage));
  // The sampler takes the unit number, matching GL_TEXTURE0 above.
  glUniform1i(mTexture, 0);
  glDisable(GL_DEPTH_TEST);
  // Depth stays untouched, so later geometry is not hidden by the picture. These states are not
  // restored on return.
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  mTriangle.Draw();
  return true;
}

}  // namespace brisko
