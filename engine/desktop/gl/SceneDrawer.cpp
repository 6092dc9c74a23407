/*
 * Turns the registry's renderers, shadow blobs and particle emitters into GL calls for one camera.
 * Draw is the way in: it clears the camera's rectangle, sorts the visible renderers into an opaque
 * and a blended list, loads the camera's uniforms into the surface programs, then runs passes that
 * rely on the depth left by the opaque one. The passes share mInUse and mU, so UseSurface must
 * choose a program before SetMaterial or DrawStream writes through mU. Shadows and particles share
 * one vertex vector and one stream buffer, refilled for their draws.
 */
#include "engine/desktop/gl/SceneDrawer.h"

#include <algorithm>
#include <string>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/desktop/gl/ShaderSources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShadowBlob.h"

namespace brisko {

namespace {

// Picks the list in Draw: these two kinds are sorted far to near and write no depth, other kinds
// are drawn as solid.
bool IsBlended(ShaderKind kind) { return kind == ShaderKind::kTransparent || kind == ShaderKind::kAdditive; }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void SetColour3(GLint uniform, Color c) { glUniform3f(uniform, c.r, c.g, c.b); }

// Sets only the factors; GL_BLEND must be enabled separately. Additive drawing keeps the
// destination at full weight, so black adds nothing and fog can fade it out by darkening it.
void UseBlending(ShaderKind kind) {
  if (kind == ShaderKind::kAdditive) {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  } else {
    // Alpha has its own source factor so that an opaque target stays opaque: alpha 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

}  // namespace

// `before` goes in front of both stages, so a define switches the vertex outputs and the matching
// fragment inputs together.
bool SceneDrawer::SurfaceProgram::Build(GlslDialect dialect, const std::string& before) {
  using namespace shader_sources;
  if (!program.Build(dialect, before + kSurfaceVertex, before + kSkyColour + kSurfaceFragment)) return false;
  const auto at = [this](const char* name) { return program.Uniform(name); };
  // Filled by position, so this order must match the fields of SurfaceUniforms. A name the program
  // does not use gives -1, which glUniform ignores: the mirror's uEye and uSkyReflection can be
  // set on a plain surface without a check.
  u = {at("uModel"),      at("uView"),      at("uProjection"),    at("uNormalMatrix"), at("uTexTransform"),
       at("uEye"),        at("uTexture"),   at("uColor"),         at("uLit"),          at("uLightDirection"),
       at("uLightColor"), at("uAmbient"),   at("uSkyReflection"), at("uFogMode"),      at("uFogParams"),
       at("uFogColor"),   at("uFogTarget"), at("uSoftDisc"),      at("uTextured"),     at("uSkyZenith"),
       at("uSkyHorizon"), at("uUp"),        at("uFogReach"),      at("uRimLight"),     at("uRimColor")};
  return true;
}

// Needs a current GL context. Build results are not checked here: valid() reads them later, and
// Draw gives up if a program failed. mScreenTriangle is declared ahead of mBackground, so it is
// constructed before it is handed over.
SceneDrawer::SceneDrawer(GlslDialect dialect, GpuTextureCache& textures, GpuMeshCache& meshes)
    : mTextures(textures), mMeshes(meshes), mBackground(dialect, textures, mScreenTriangle) {
  using namespace shader_sources;
  mSurface.Build(dialect, "");
  mMirror.Build(dialect, kMirror);
  mRim.Build(dialect, kRim);
  if (mSky.Build(dialect, kSkyVertex, std::string(kSkyColour) + kSkyFragment)) {
    const auto u = [this](const char* name) { return mSky.Uniform(name); };
    mSkyU = {u("uInverseViewProjection"),
             u("uTexture"),
             u("uTextured"),
             u("uSkyFrame"),
             u("uSkyZenith"),
             u("uSkyHorizon"),
             u("uUp")};
  }
  // The buffer is bound before the layout is set because a vertex array records, for each
  // attribute, the array buffer bound at that moment.
  glGenVertexArrays(1, &mStreamVao);
  glGenBuffers(1, &mStreamVbo);
  glBindVertexArray(mStreamVao);
  glBindBuffer(GL_ARRAY_BUFFER, mStreamVbo);
  BindVertexLayout();
  glBindVertexArray(0);
}

// Needs the GL context still current. The two caches are only borrowed and stay untouched; the
// programs are deleted by their own destructors.
SceneDrawer::~SceneDrawer() {
  glDeleteVertexArrays(1, &mStreamVao);
  glDeleteBuffers(1, &mStreamVbo);
}

// glClear ignores the viewport but obeys the scissor box, so Draw sets the scissor first;
// otherwise one camera would wipe the whole framebuffer.
void SceneDrawer::Clear(const Camera& camera, const SkyLook& sky) {
  GLbitfield mask = GL_DEPTH_BUFFER_BIT;
  switch (camera.clearFlags) {
    case Camera::Clear::kSky:
    case Camera::Clear::kSolidColor: {
      // The sky's lowest colour: a one-colour sky is only this clear, which
      // costs far less than drawing it.
      glClearColor(sky.horizon.r, sky.horizon.g, sky.horizon.b, 1);
      mask |= GL_COLOR_BUFFER_BIT;
      break;
    }
    case Camera::Clear::kDepthOnly: break;
    case Camera::Clear::kNothing: return;
  }
  // Clearing depth obeys the depth mask: with writes off the old depths would survive.
  glDepthMask(GL_TRUE);
  glClear(mask);
}

// Skips the GL call when the surface is already in use. Code that binds a program by another route
// must therefore set mInUse to null, as DrawSky does.
void SceneDrawer::UseSurface(const SurfaceProgram& surface) {
  if (mInUse == &surface) return;
  surface.program.Use();
  mInUse = &surface;
  mU = &surface.u;
}

// glUniform writes to the program in use, hence UseSurface first. A program keeps its uniforms
// until they are overwritten, so Draw needs this once per surface, not per object.
void SceneDrawer::SetFrameUniforms(const SurfaceProgram& surface, const Camera& camera, const SkyLook& sky,
                                   const glm::mat4& view, const glm::mat4& projection) {
  UseSurface(surface);
  const SurfaceUniforms& u = surface.u;
  glUniformMatrix4fv(u.view, 1, GL_FALSE, glm::value_ptr(view));
  glUniformMatrix4fv(u.projection, 1, GL_FALSE, glm::value_ptr(projection));
  const Vector3 eye = camera.transform().position();
  glUniform3f(u.eye, eye.x, eye.y, eye.z);
  const DirectionalLight& sun = RenderSettings::sun;
  // A zero vector has no direction to normalise, so the light then comes from +y.
  const Vector3 towardsSun = glm::length(sun.direction) > 0 ? glm::normalize(sun.direction) : Vector3(0, 1, 0);
  glUniform3f(u.lightDirection, towardsSun.x, towardsSun.y, towardsSun.z);
  SetColour3(u.lightColor, sun.color);
  SetColour3(u.ambient, RenderSettings::ambientLight);
  SetColour3(u.skyZenith, sky.zenith);
  SetColour3(u.skyHorizon, sky.horizon);
  const Vector3 up = glm::normalize(RenderSettings::up);
  glUniform3f(u.up, up.x, up.y, up.z);
  glUniform1i(u.texture, 0);
  glUniform1i(u.softDisc, 0);
  const FogSettings& fog = RenderSettings::fog;
  // The enum's number goes straight to the shader, which reads 1 as linear, 2 as exponential and
  // other nonzero values as exponential squared.
  glUniform1i(u.fogMode, fog.enabled ? static_cast<int>(fog.mode) : 0);
  glUniform4f(u.fogParams, fog.startDistance, fog.endDistance, fog.density, Clamp01(fog.haze));
  SetColour3(u.fogColor, sky.fog);
}

void SceneDrawer::DrawSky(const SkyLook& sky, const glm::mat4& view, const glm::mat4& projection) {
  // Only the direction matters: drop the camera's position from the view.
  glm::mat4 rotationOnly = view;
  // Column 3 of a view matrix is its translation.
  rotationOnly[3] = glm::vec4(0, 0, 0, 1);
  const glm::mat4 inverse = glm::inverse(projection * rotationOnly);
  const Vector3 up = glm::normalize(RenderSettings::up);
  // A sky picture is mapped with its y up: turn the world's up onto it.
  const glm::mat3 frame = glm::mat3_cast(Quaternion(up, Vector3(0, 1, 0)));
  const Material* material = RenderSettings::skybox.get();
  const bool textured = material != nullptr && material->mainTexture != nullptr;
  mSky.Use();
  // The sky's program has replaced the surface's; without this, UseSurface could skip binding and
  // the next surface's uniforms would land in the sky program.
  mInUse = nullptr;
  glUniformMatrix4fv(mSkyU.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
  glUniformMatrix3fv(mSkyU.skyFrame, 1, GL_FALSE, glm::value_ptr(frame));
  SetColour3(mSkyU.skyZenith, sky.zenith);
  SetColour3(mSkyU.skyHorizon, sky.horizon);
  glUniform3f(mSkyU.up, up.x, up.y, up.z);
  glUniform1i(mSkyU.textured, textured ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, mTextures.Get(textured ? material->mainTexture : nullptr));
  glUniform1i(mSkyU.texture, 0);
  // At the far plane behind what is drawn: the depth test leaves it only the empty pixels.
  glEnable(GL_DEPTH_TEST);
  // The sky's depth is exactly 1, equal to the default cleared depth, so GL_LESS would reject it
  // everywhere.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  // Without blending the sky replaces the pixel, including any shadow that hung over empty space.
  // Draw enables blending again afterwards.
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  mScreenTriangle.Draw();
  ++mDrawCalls;
}

// Uniforms outlive a draw, so the material's values are written anew for each object. A caller
// that overrides one, as DrawParticles does with uLit, must do it after this call.
void SceneDrawer::SetMaterial(const Material& material, FogTarget fogTarget) {
  const Color color = material.HasColor("_Tint") ? Multiply(material.color, material.GetColor("_Tint")) : material.color;
  glUniform4f(mU->color, color.r, color.g, color.b, color.a);
  glUniform4f(mU->texTransform, material.mainTextureScale.x, material.mainTextureScale.y, material.mainTextureOffset.x,
              material.mainTextureOffset.y);
  glUniform1i(mU->lit, material.shader == ShaderKind::kLit ? 1 : 0);
  glUniform1f(mU->skyReflection, Clamp01(material.skyReflection));
  glUniform1f(mU->fogReach, std::max(material.fogReach, 0.01f));
  glUniform1f(mU->rimLight, std::max(material.rimLight, 0.0f));
  SetColour3(mU->rimColor, material.rimColor);
  glUniform1i(mU->fogTarget, static_cast<int>(fogTarget));
  glUniform1i(mU->textured, material.mainTexture ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, mTextures.Get(material.mainTexture));
}

void SceneDrawer::DrawRenderer(MeshRenderer& renderer) {
  const GpuMeshCache::GpuMesh* gpu = mMeshes.Get(renderer.mesh);
  if (gpu == nullptr) return;
  const Material& material = *renderer.material;
  UseSurface(material.skyReflection > 0 ? mMirror : (material.rimLight > 0 ? mRim : mSurface));
  // Additive surfaces fade to black in fog, since mixing in the fog colour would add it a second
  // time over the fogged scene behind.
  SetMaterial(material, material.shader == ShaderKind::kAdditive ? FogTarget::kNoLight : FogTarget::kFogColour);
  const glm::mat4 model = renderer.gameObject().transform().localToWorldMatrix();
  // Keeps normals perpendicular under uneven scale: a scale of (2, 1, 1) multiplies normals by
  // (0.5, 1, 1). Their length changes, so the fragment shader normalises them.
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
  // A mirrored object (a negative scale: the runner mirrors its pieces into
  // three quarters of the loop) turns its corners the other way round on
  // screen; without this its back faces would show through.
  const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
  // The winding is cached to save GL calls, so mMirroredFaces must be updated wherever glFrontFace
  // is called.
  if (mirrored != mMirroredFaces) {
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    mMirroredFaces = mirrored;
  }
  glUniformMatrix4fv(mU->model, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(mU->normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glBindVertexArray(gpu->vao);
  glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
  ++mDrawCalls;
}

void SceneDrawer::Draw(RenderRegistry& registry, Camera& camera, int framebufferWidth, int framebufferHeight) {
  mDrawCalls = 0;
  mInUse = nullptr;  // others drew with their own programs since
  if (!valid()) return;
  const auto vx = static_cast<GLint>(camera.viewport.x * framebufferWidth);
  const auto vy = static_cast<GLint>(camera.viewport.y * framebufferHeight);
  const auto vw = static_cast<GLsizei>(camera.viewport.width * framebufferWidth);
  const auto vh = static_cast<GLsizei>(camera.viewport.height * framebufferHeight);
  // Sizes are truncated (0.5 of 1281 pixels is 640), so a thin viewport can reach 0; the draw then
  // ends before any GL state is changed.
  if (vw <= 0 || vh <= 0) return;
  glViewport(vx, vy, vw, vh);
  glEnable(GL_SCISSOR_TEST);
  glScissor(vx, vy, vw, vh);
  const SkyLook sky = SkyLook::Of(camera);
  Clear(camera, sky);

  const glm::mat4 view = camera.ViewMatrix();
  const glm::mat4 projection = camera.ProjectionMatrix();
  if (mBackground.Draw(camera)) ++mDrawCalls;

  const Vector3 eye = camera.transform().position();
  mOpaque.clear();
  mBlended.clear();
  for (MeshRenderer* r : registry.renderers()) {
    if (!r->mesh || !r->material || !camera.Sees(r->gameObject().layer())) continue;
    const Vector3 at = r->gameObject().transform().position();
    // The squared distance orders the same as the real one and saves a root: an offset of (3, 0,
    // 4) gives 25. It is measured to the object's origin, not its surface.
    const Item item{r, glm::dot(at - eye, at - eye)};
    (IsBlended(r->material->shader) ? mBlended : mOpaque).push_back(item);
  }
  // Opaque: near to far, so the depth test spares the (software) rasteriser
  // most hidden pixels. Blended: by queue, then far to near so nearer glass
  // covers farther.
  std::sort(mOpaque.begin(), mOpaque.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });
  // Stable, so equal queue and distance keep the registry's order. With queues 1, 1, 2 and
  // distances 4, 25, 100, the drawing order is 25, 4, 100.
  std::stable_sort(mBlended.begin(), mBlended.end(), [](const Item& a, const Item& b) {
    if (a.renderer->material->renderQueue != b.renderer->material->renderQueue)
      return a.renderer->material->renderQueue < b.renderer->material->renderQueue;
    return a.distance > b.distance;
  });

  SetFrameUniforms(mMirror, camera, sky, view, projection);
  SetFrameUniforms(mRim, camera, sky, view, projection);
  SetFrameUniforms(mSurface, camera, sky, view, projection);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // The drawn world is left-handed (see Camera::ViewMatrix): front faces
  // run clockwise on screen.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  mMirroredFaces = false;
  glCullFace(GL_BACK);
  for (const Item& item : mOpaque) DrawRenderer(*item.renderer);
  glFrontFace(GL_CW);
  mMirroredFaces = false;

  glDisable(GL_CULL_FACE);
  // From here on surfaces are tested against the opaque depth but leave none, so one blended
  // surface cannot hide another drawn after it.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  DrawShadows(registry, camera);
  const bool drawnSky = sky.sky && (!sky.plain() || RenderSettings::skybox->mainTexture);
  if (drawnSky) {
    DrawSky(sky, view, projection);
    glEnable(GL_BLEND);
  }
  for (const Item& item : mBlended) {
    UseBlending(item.renderer->material->shader);
    DrawRenderer(*item.renderer);
  }
  DrawParticles(registry, camera, view);

  // Depth writes must be back on and the scissor off, or later drawing would leave no depth and be
  // cut to this camera's rectangle. The depth test stays enabled.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

// Needs a surface in use with its material set. The identity matrices replace those of the last
// mesh, as the vertices are already in world space.
void SceneDrawer::DrawStream() {
  const glm::mat4 identity(1.0f);
  const glm::mat3 identity3(1.0f);
  glUniformMatrix4fv(mU->model, 1, GL_FALSE, glm::value_ptr(identity));
  glUniformMatrix3fv(mU->normalMatrix, 1, GL_FALSE, glm::value_ptr(identity3));
  glBindVertexArray(mStreamVao);
  glBindBuffer(GL_ARRAY_BUFFER, mStreamVbo);
  // Respecifies the whole store, so vertices of an earlier draw still pending are not overwritten.
  // glBufferData works on the bound array buffer, which the vertex array does not restore, hence
  // the explicit bind.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mStreamVertices.size() * sizeof(Vertex)),
               mStreamVertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(mStreamVertices.size()));
  ++mDrawCalls;
}

void SceneDrawer::DrawShadows(RenderRegistry& registry, const Camera& camera) {
  // Every blob in one stream: a disc costs six vertices, not a draw call.
  mStreamVertices.clear();
  for (const ShadowBlob* blob : registry.shadows()) {
    if (!camera.Sees(blob->gameObject().layer())) continue;
    const ShadowBlob::Disc disc = blob->Current();
    if (disc.opacity <= 0) continue;
    const Color shade{0, 0, 0, disc.opacity};
    const Vector3 up = glm::cross(disc.axisU, disc.axisV);
    const auto corner = [&](float u, float v) {
      // Maps 0..1 to -1..1, so the axes are half the disc's extent: corner (0, 0) is centre -
      // axisU - axisV, and (1, 0) is centre + axisU - axisV.
      return Vertex{disc.centre + disc.axisU * (2 * u - 1) + disc.axisV * (2 * v - 1), up, {u, v}, shade};
    };
    const Vertex a = corner(0, 0), b = corner(1, 0), c = corner(1, 1), d = corner(0, 1);
    mStreamVertices.insert(mStreamVertices.end(), {a, b, c, a, c, d});
  }
  if (mStreamVertices.empty()) return;
  UseSurface(mSurface);
  // With kNoShade fog scales down the alpha, so a distant shadow vanishes instead of turning
  // fog-coloured.
  SetMaterial(mShadowMaterial, FogTarget::kNoShade);
  glUniform1i(mU->softDisc, 1);
  UseBlending(ShaderKind::kTransparent);
  // Lying on the ground: drawn a little nearer than it so the two never fight.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -2);
  DrawStream();
  glDisable(GL_POLYGON_OFFSET_FILL);
  // mSurface keeps this flag, and left at 1 it would round off the plain surfaces drawn next.
  glUniform1i(mU->softDisc, 0);
}

void SceneDrawer::DrawParticles(RenderRegistry& registry, const Camera& camera, const glm::mat4& view) {
  // Camera-facing squares, built on the CPU each frame into one stream per emitter.
  const Vector3 right(view[0][0], view[1][0], view[2][0]);
  const Vector3 up(view[0][1], view[1][1], view[2][1]);
  for (ParticleEmitter* emitter : registry.emitters()) {
    const auto particles = emitter->particles();
    if (particles.empty() || !camera.Sees(emitter->gameObject().layer())) continue;
    mStreamVertices.clear();
    for (const ParticleEmitter::Particle& p : particles) {
      // Half the size each way: a particle of size 2 reaches 1 from its centre and is 2 wide.
      const Vector3 r = right * (p.size * 0.5f);
      const Vector3 u = up * (p.size * 0.5f);
      const Vertex a{p.position - r - u, {0, 1, 0}, {0, 0}, p.color};
      const Vertex b{p.position + r - u, {0, 1, 0}, {1, 0}, p.color};
      const Vertex c{p.position + r + u, {0, 1, 0}, {1, 1}, p.color};
      const Vertex d{p.position - r + u, {0, 1, 0}, {0, 1}, p.color};
      mStreamVertices.insert(mStreamVertices.end(), {a, b, c, a, c, d});
    }
    const Material& material = emitter->material ? *emitter->material : mPlainParticles;
    UseSurface(mSurface);
    const bool additive = material.shader == ShaderKind::kAdditive;
    SetMaterial(material, additive ? FogTarget::kNoLight : FogTarget::kFogColour);
    // Overrides what SetMaterial just wrote, so the placeholder normals (0, 1, 0) have no effect
    // on the colour.
    glUniform1i(mU->lit, 0);
    // Without a picture the square is shaped into a soft round spot.
    glUniform1i(mU->softDisc, material.mainTexture ? 0 : 1);
    UseBlending(additive ? ShaderKind::kAdditive : ShaderKind::kTransparent);
    DrawStream();
  }
  glUniform1i(mU->softDisc, 0);
}

}  // namespace brisko
