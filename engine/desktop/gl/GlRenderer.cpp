#include "engine/desktop/gl/GlRenderer.h"

#include <string>

#include "engine/desktop/window/AppWindow.h"
#include "engine/log/Log.h"
#include "engine/render/PngFile.h"
#include "engine/render/Screen.h"

namespace brisko {

GlRenderer::GlRenderer(AppWindow& window)
    : mWindow(window), mScene(window.dialect(), mTextures, mMeshes), mInterface(window.dialect(), mTextures) {}

void GlRenderer::Render(Scene& scene) {
  if (mDrawing) RenderBackend::Render(scene);
}

void GlRenderer::BeginDraw(Scene& /*scene*/) {
  mWindow.DrawableSize(mWidth, mHeight);
  Screen::width = mWidth;
  Screen::height = mHeight;
  mDrawCalls = 0;
  mTarget.Bind(mWidth, mHeight);
  // Whatever no camera covers stays black.
  glViewport(0, 0, mWidth, mHeight);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderer::DrawCamera(Scene& /*scene*/, RenderRegistry& registry, Camera& camera) {
  mScene.Draw(registry, camera, mWidth, mHeight);
  mDrawCalls += mScene.drawCalls();
}

void GlRenderer::DrawInterface(Scene& scene) {
  mInterface.Draw(scene, mWidth, mHeight);
  mDrawCalls += mInterface.drawCalls();
}

void GlRenderer::EndDraw(Scene& /*scene*/) { mTarget.CopyToWindow(); }

void GlRenderer::OnSceneLoaded(Scene& /*scene*/) {
  // The previous scene is gone by now, with the meshes and textures it held.
  mMeshes.CollectUnused();
  mTextures.CollectUnused();
}

void GlRenderer::ReadFrame(int& width, int& height, std::vector<std::uint8_t>& pixels) const {
  width = mTarget.width();
  height = mTarget.height();
  mTarget.Read(pixels);
}

bool GlRenderer::WriteCapture(const std::filesystem::path& path) {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
  ReadFrame(width, height, pixels);
  // The window has no alpha to speak of: store the picture opaque.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  std::string error;
  if (!WritePng(path, width, height, pixels.data(), &error)) {
    LogWarn("screen capture failed: " + error);
    return false;
  }
  return true;
}

}  // namespace brisko
