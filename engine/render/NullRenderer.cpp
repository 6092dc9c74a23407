/*
 * Records, for each camera, what a frame would have shown. BeginDraw empties the list, each
 * DrawCamera call appends one entry, and WriteCapture turns the remembered clear colour into a
 * plain image. The fog, sky and clear colour are held apart from the list, so they outlast
 * BeginDraw and keep their previous values when a frame has no camera.
 */
#include "engine/render/NullRenderer.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/ShadowBlob.h"

namespace brisko {

void NullRenderer::BeginDraw(Scene& /*scene*/) {
  mDraws.clear();
  ++mFrames;
}

void NullRenderer::DrawCamera(Scene& /*scene*/, RenderRegistry& registry, Camera& camera) {
  // An empty list marks the frame's first camera, so this test must come before the push at the
  // end.
  if (mDraws.empty()) mClearColor = camera.backgroundColor;
  CameraDraw draw;
  draw.cameraObject = camera.gameObject().Path();
  draw.fog = RenderSettings::fog;
  draw.sky = camera.clearFlags == Camera::Clear::kSky ? RenderSettings::skybox : nullptr;
  for (const MeshRenderer* r : registry.renderers()) {
    // The counts go by layer and completeness only; nothing is tested against the camera's view
    // volume.
    if (r->mesh && r->material && camera.Sees(r->gameObject().layer())) ++draw.renderers;
  }
  for (const ParticleEmitter* e : registry.emitters()) {
    if (camera.Sees(e->gameObject().layer())) draw.particles += static_cast<int>(e->particles().size());
  }
  for (const ShadowBlob* b : registry.shadows()) {
    if (camera.Sees(b->gameObject().layer()) && b->Current().opacity > 0) ++draw.shadows;
  }
  mLastFog = draw.fog;
  mLastSky = draw.sky;
  mDraws.push_back(std::move(draw));
}

bool NullRenderer::WriteCapture(const std::filesystem::path& path) {
  constexpr int kSide = 8;
  // Rounds to the nearest step: 0.5 becomes 127.5 and then 128.
  const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
  std::vector<std::uint8_t> pixels;
  pixels.reserve(kSide * kSide * 4);
  for (int i = 0; i < kSide * kSide; ++i) {
    pixels.insert(pixels.end(), {byte(mClearColor.r), byte(mClearColor.g), byte(mClearColor.b), 255});
  }
  // A failed write returns before the counter, so capturesWritten() counts only files that were
  // written.
  if (!WritePng(path, kSide, kSide, pixels.data())) return false;
  ++mCaptures;
  return true;
}

}  // namespace brisko
