#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "frontend/gl/CameraBackgroundDrawer.h"
#include "frontend/gl/FullScreenTriangle.h"
#include "frontend/gl/GpuMeshCache.h"
#include "frontend/gl/GpuTextureCache.h"
#include "frontend/gl/ShaderProgram.h"
#include "frontend/gl/VertexLayout.h"
#include "platform/render/Material.h"

namespace brisko {

class Camera;
class MeshRenderer;
class RenderRegistry;
struct FogSettings;

// Draws what one camera sees: its clear or the sky, its background picture
// if it has one, then opaque renderers,
// then transparent and additive ones back to front, then particles, all
// under the fog that is in RenderSettings while the camera draws.
class SceneDrawer {
 public:
  SceneDrawer(GlslDialect dialect, GpuTextureCache& textures, GpuMeshCache& meshes);
  SceneDrawer(const SceneDrawer&) = delete;
  SceneDrawer& operator=(const SceneDrawer&) = delete;
  ~SceneDrawer();

  [[nodiscard]] bool valid() const { return mSurface.valid() && mSky.valid() && mBackground.valid(); }
  void Draw(RenderRegistry& registry, Camera& camera, int framebufferWidth, int framebufferHeight);

  // Draw calls of the last Draw, for tests and benchmarks.
  [[nodiscard]] int drawCalls() const { return mDrawCalls; }

 private:
  struct Item {
    MeshRenderer* renderer;
    float distance;
  };
  [[nodiscard]] static Color SkyColor(const Material& sky);
  void Clear(Camera& camera);
  void DrawSky(const Material& sky, const glm::mat4& view, const glm::mat4& projection);
  void SetFog(const FogSettings& fog);
  void SetMaterial(const Material& material, bool additive);
  void DrawRenderer(MeshRenderer& renderer);
  void DrawParticles(RenderRegistry& registry, Camera& camera, const glm::mat4& view);

  GpuTextureCache& mTextures;
  GpuMeshCache& mMeshes;
  ShaderProgram mSurface;
  ShaderProgram mSky;
  FullScreenTriangle mScreenTriangle;
  CameraBackgroundDrawer mBackground;
  GLuint mParticleVao = 0, mParticleVbo = 0;
  std::vector<Vertex> mParticleVertices;
  const Material mPlainParticles{"particles", ShaderKind::kAdditive};
  std::vector<Item> mOpaque, mBlended;
  int mDrawCalls = 0;

  struct SurfaceUniforms {
    GLint model, view, projection, normalMatrix, texTransform, texture, color, lit, lightDirection, ambient, fogMode,
        fogParams, fogColor, additive, softDisc, textured;
  } mU{};
  struct SkyUniforms {
    GLint inverseViewProjection, texture, color;
  } mSkyU{};
};

}  // namespace brisko
