#pragma once

#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/desktop/gl/CameraBackgroundDrawer.h"
#include "engine/desktop/gl/FullScreenTriangle.h"
#include "engine/desktop/gl/GpuMeshCache.h"
#include "engine/desktop/gl/GpuTextureCache.h"
#include "engine/desktop/gl/ShaderProgram.h"
#include "engine/desktop/gl/VertexLayout.h"
#include "engine/render/Material.h"
#include "engine/render/SkyLook.h"

namespace brisko {

class Camera;
class MeshRenderer;
class RenderRegistry;
struct FogSettings;

// Draws what one camera sees: its clear or the sky's, its background
// picture if it has one, opaque renderers, shadow blobs on them, the sky
// wherever nothing was drawn (when it is more than one colour), then
// transparent and additive renderers back to front and particles; all lit
// by the sun and fogged towards the sky's horizon (see SkyLook).
class SceneDrawer {
 public:
  SceneDrawer(GlslDialect dialect, GpuTextureCache& textures, GpuMeshCache& meshes);
  SceneDrawer(const SceneDrawer&) = delete;
  SceneDrawer& operator=(const SceneDrawer&) = delete;
  ~SceneDrawer();

  [[nodiscard]] bool valid() const {
    return mSurface.program.valid() && mMirror.program.valid() && mRim.program.valid() && mSky.valid() &&
           mBackground.valid();
  }
  void Draw(RenderRegistry& registry, Camera& camera, int framebufferWidth, int framebufferHeight);

  // Draw calls of the last Draw, for tests and benchmarks.
  [[nodiscard]] int drawCalls() const { return mDrawCalls; }

 private:
  struct Item {
    MeshRenderer* renderer;
    float distance;
  };
  // What fogged colour fades to (see the surface shader's uFogTarget).
  enum class FogTarget { kFogColour = 0, kNoLight = 1, kNoShade = 2 };
  struct SurfaceUniforms {
    GLint model, view, projection, normalMatrix, texTransform, eye, texture, color, lit, lightDirection, lightColor,
        ambient, skyReflection, fogMode, fogParams, fogColor, fogTarget, softDisc, textured, skyZenith, skyHorizon, up,
        fogReach, rimLight, rimColor;
  };
  struct SurfaceProgram {
    ShaderProgram program;
    SurfaceUniforms u{};
    bool Build(GlslDialect dialect, const std::string& before);
  };

  void Clear(const Camera& camera, const SkyLook& sky);
  void SetFrameUniforms(const SurfaceProgram& surface, const Camera& camera, const SkyLook& sky, const glm::mat4& view,
                        const glm::mat4& projection);
  // Makes `surface` the program in use (and the one mU names).
  void UseSurface(const SurfaceProgram& surface);
  void DrawSky(const SkyLook& sky, const glm::mat4& view, const glm::mat4& projection);
  void SetMaterial(const Material& material, FogTarget fogTarget);
  void DrawRenderer(MeshRenderer& renderer);
  void DrawShadows(RenderRegistry& registry, const Camera& camera);
  void DrawParticles(RenderRegistry& registry, const Camera& camera, const glm::mat4& view);
  // Draws mStreamVertices as triangles in world space.
  void DrawStream();

  GpuTextureCache& mTextures;
  GpuMeshCache& mMeshes;
  SurfaceProgram mSurface;  // every surface but mirroring and rim-lit ones
  SurfaceProgram mMirror;
  SurfaceProgram mRim;
  const SurfaceProgram* mInUse = nullptr;
  bool mMirroredFaces = false;  // the front faces set for a mirrored object
  const SurfaceUniforms* mU = nullptr;
  ShaderProgram mSky;
  FullScreenTriangle mScreenTriangle;
  CameraBackgroundDrawer mBackground;
  GLuint mStreamVao = 0, mStreamVbo = 0;
  std::vector<Vertex> mStreamVertices;
  const Material mPlainParticles{"particles", ShaderKind::kAdditive};
  const Material mShadowMaterial{"shadow blobs", ShaderKind::kTransparent};
  std::vector<Item> mOpaque, mBlended;
  int mDrawCalls = 0;

  struct SkyUniforms {
    GLint inverseViewProjection, texture, textured, skyFrame, skyZenith, skyHorizon, up, fogReach, rimLight, rimColor;
  } mSkyU{};
};

}  // namespace brisko
