/*
 * Draws a camera's background picture over the whole viewport with one triangle, uploaded once by
 * the constructor. Draw passes the wanted part of the picture as uUvRect and returns false when
 * there is no picture or no usable program. It leaves depth testing, depth writes, blending and
 * culling off, so the code that draws next must set what it needs.
 */
#include "frontend/gl/CameraBackgroundDrawer.h"

#include "frontend/gl/ShaderSources.h"
#include "frontend/gl/VertexLayout.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"

namespace brisko {

CameraBackgroundDrawer::CameraBackgroundDrawer(GlslDialect dialect, GpuTextureCache& textures) : mTextures(textures) {
  if (mProgram.Build(dialect, shader_sources::kBackgroundVertex, shader_sources::kBackgroundFragment)) {
    mUvRect = mProgram.Uniform("uUvRect");
    mTexture = mProgram.Uniform("uTexture");
  }
  // One triangle that covers the whole viewport.
  const Vertex corners[3] = {{{-1, -1, 0}}, {{3, -1, 0}}, {{-1, 3, 0}}};
  // The edge between the corners at 3 passes through (1, 1), so the triangle just covers the
  // viewport's far corner; the rest is clipped away.
  glGenVertexArrays(1, &mVao);
  glGenBuffers(1, &mVbo);
  glBindVertexArray(mVao);
  glBindBuffer(GL_ARRAY_BUFFER, mVbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  BindVertexLayout();
  glBindVertexArray(0);
}

CameraBackgroundDrawer::~CameraBackgroundDrawer() {
  glDeleteVertexArrays(1, &mVao);
  glDeleteBuffers(1, &mVbo);
}

bool CameraBackgroundDrawer::Draw(const Camera& camera) {
  const Texture* picture = camera.backgroundImage.get();
  if (!valid() || picture == nullptr || picture->width() <= 0 || picture->height() <= 0) return false;
  mProgram.Use();
  const Camera::TextureRect& r = camera.backgroundImageRect;
  glUniform4f(mUvRect, r.u0, r.v0, r.u1, r.v1);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, mTextures.Get(camera.backgroundImage));
  glUniform1i(mTexture, 0);
  // The picture covers what is there whatever its depth, and leaves the depth buffer untouched for
  // the scene.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(mVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  return true;
}

}  // namespace brisko
