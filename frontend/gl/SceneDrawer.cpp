/*
 * Renders one camera's view with OpenGL and counts the draw calls it took. Draw drives everything:
 * it limits output to the camera's viewport, clears, paints sky and background, sorts the visible
 * renderers into two lists that are reused between frames, and sends these and the particles
 * through one surface program. The helpers lean on state set before them: uniforms go to whichever
 * program is in use, and depth, blend and culling settings carry over from step to step, so the
 * steps can't be reordered freely. A GL context has to be current from construction to
 * destruction.
 */
#include "frontend/gl/SceneDrawer.h"

#include <algorithm>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "frontend/gl/ShaderSources.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"

namespace brisko {

namespace {

// The scene's one light: from above, slightly ahead and to the side.
const Vector3 kLightDirection = glm::normalize(Vector3(0.3f, 1.0f, -0.4f));

// Decides which of Draw's two lists a renderer joins; a kind not named here counts as opaque, with
// depth writes and back-face culling.
bool IsBlended(ShaderKind kind) { return kind == ShaderKind::kTransparent || kind == ShaderKind::kAdditive; }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

// The initialiser hands mScreenTriangle to mBackground, so the header has to declare the triangle
// first: members are built in declaration order.
SceneDrawer::SceneDrawer(GlslDialect dialect, GpuTextureCache& textures, GpuMeshCache& meshes)
    : mTextures(textures), mMeshes(meshes), mBackground(dialect, textures, mScreenTriangle) {
  using namespace shader_sources;
  if (mSurface.Build(dialect, kSurfaceVertex, kSurfaceFragment)) {
    const auto u = [this](const char* name) { return mSurface.Uniform(name); };
    // Filled by position, so the order has to match the fields of SurfaceUniforms. They are all
    // GLint, and a swapped pair would compile and then set the wrong uniform.
    mU = {u("uModel"),  u("uView"),  u("uProjection"),     u("uNormalMatrix"), u("uTexTransform"),
          u("uTexture"), u("uColor"), u("uLit"),           u("uLightDirection"), u("uAmbient"),
          u("uFogMode"), u("uFogParams"), u("uFogColor"), u("uAdditive"), u("uSoftDisc"), u("uTextured")};
  }
  if (mSky.Build(dialect, kSkyVertex, kSkyFragment)) {
    mSkyU = {mSky.Uniform("uInverseViewProjection"), mSky.Uniform("uTexture"), mSky.Uniform("uColor")};
  }
  glGenVertexArrays(1, &mParticleVao);
  glGenBuffers(1, &mParticleVbo);
  // The vertex array records the layout together with the buffer bound at that moment, so the
  // buffer is bound before BindVertexLayout.
  glBindVertexArray(mParticleVao);
  glBindBuffer(GL_ARRAY_BUFFER, mParticleVbo);
  BindVertexLayout();
  glBindVertexArray(0);
}

SceneDrawer::~SceneDrawer() {
  glDeleteVertexArrays(1, &mParticleVao);
  glDeleteBuffers(1, &mParticleVbo);
}

Color SceneDrawer::SkyColor(const Material& sky) {
  // A grey "_Tint" of 0.5 shows the sky as authored; darker tints dim it.
  const Color tint = sky.HasColor("_Tint") ? sky.GetColor("_Tint") * 2.0f : kWhite;
  return Multiply(sky.color, tint);
}

// Expects Draw's scissor to be on already: glClear ignores the viewport, and without the scissor
// it would wipe the whole framebuffer.
void SceneDrawer::Clear(Camera& camera) {
  GLbitfield mask = GL_DEPTH_BUFFER_BIT;
  switch (camera.clearFlags) {
    case Camera::Clear::kSky:
    case Camera::Clear::kSolidColor: {
      Color c = camera.backgroundColor;
      // A sky without a picture is one colour: clearing to it costs far less than drawing it.
      const Material* sky = RenderSettings::skybox.get();
      // With no skybox, or with a textured one, the background colour stays; DrawSky then paints
      // over it in the textured case.
      if (camera.clearFlags == Camera::Clear::kSky && sky != nullptr && !sky->mainTexture) c = SkyColor(*sky);
      glClearColor(c.r, c.g, c.b, 1);
      mask |= GL_COLOR_BUFFER_BIT;
      break;
    }
    case Camera::Clear::kDepthOnly:
      break;
    case Camera::Clear::kNothing:
      return;
  }
  // glClear obeys the depth mask, so with writes still off from an earlier pass the old depth
  // values would survive.
  glDepthMask(GL_TRUE);
  glClear(mask);
}

void SceneDrawer::DrawSky(const Material& sky, const glm::mat4& view, const glm::mat4& projection) {
  const Color color = SkyColor(sky);
  // Only the direction matters: drop the camera's position from the view.
  glm::mat4 rotationOnly = view;
  // Column 3 of a glm matrix holds the translation.
  rotationOnly[3] = glm::vec4(0, 0, 0, 1);
  const glm::mat4 inverse = glm::inverse(projection * rotationOnly);
  mSky.Use();
  glUniformMatrix4fv(mSkyU.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform4f(mSkyU.color, color.r, color.g, color.b, 1);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, mTextures.Get(sky.mainTexture));
  glUniform1i(mSkyU.texture, 0);
  // The sky neither tests nor writes depth, so the freshly cleared depth buffer stays empty for
  // the meshes. Draw sets these states again before the opaque pass.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  mScreenTriangle.Draw();
  ++mDrawCalls;
}

void SceneDrawer::SetFog(const FogSettings& fog) {
  // The mode's number goes straight to the shader, which reads 1 as linear, 2 as exponential and
  // other non-zero values as exponential squared. Renumbering the enum changes the fog.
  glUniform1i(mU.fogMode, fog.enabled ? static_cast<int>(fog.mode) : 0);
  glUniform4f(mU.fogParams, fog.startDistance, fog.endDistance, fog.density, 0);
  glUniform3f(mU.fogColor, fog.color.r, fog.color.g, fog.color.b);
}

// Needs mSurface in use. It leaves uSoftDisc alone, and blending is up to the caller: the additive
// flag merely changes how the shader fogs the colour.
void SceneDrawer::SetMaterial(const Material& material, bool additive) {
  const Color color = material.HasColor("_Tint") ? Multiply(material.color, material.GetColor("_Tint")) : material.color;
  glUniform4f(mU.color, color.r, color.g, color.b, color.a);
  glUniform4f(mU.texTransform, material.mainTextureScale.x, material.mainTextureScale.y, material.mainTextureOffset.x,
              material.mainTextureOffset.y);
  glUniform1i(mU.lit, material.shader == ShaderKind::kLit ? 1 : 0);
  glUniform1i(mU.additive, additive ? 1 : 0);
  glUniform1i(mU.textured, material.mainTexture ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, mTextures.Get(material.mainTexture));
}

// Relies on Draw having skipped renderers without a material. A mesh that yields no GPU copy is
// passed over and not counted.
void SceneDrawer::DrawRenderer(MeshRenderer& renderer) {
  const GpuMeshCache::GpuMesh* gpu = mMeshes.Get(renderer.mesh);
  if (gpu == nullptr) return;
  const Material& material = *renderer.material;
  SetMaterial(material, material.shader == ShaderKind::kAdditive);
  const glm::mat4 model = renderer.gameObject().transform().localToWorldMatrix();
  // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2 scales
  // a normal's x by 0.5. The shader normalises the result.
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
  glUniformMatrix4fv(mU.model, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(mU.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glBindVertexArray(gpu->vao);
  glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
  ++mDrawCalls;
}

void SceneDrawer::Draw(RenderRegistry& registry, Camera& camera, int framebufferWidth, int framebufferHeight) {
  mDrawCalls = 0;
  if (!valid()) return;
  // The viewport is given in fractions of the framebuffer, measured from the lower left as GL
  // does. Casts cut off the remainder: 0.5 of 1281 pixels gives 640.
  const auto vx = static_cast<GLint>(camera.viewport.x * framebufferWidth);
  const auto vy = static_cast<GLint>(camera.viewport.y * framebufferHeight);
  const auto vw = static_cast<GLsizei>(camera.viewport.width * framebufferWidth);
  const auto vh = static_cast<GLsizei>(camera.viewport.height * framebufferHeight);
  // Leaves before any GL state is touched, with the draw count at zero.
  if (vw <= 0 || vh <= 0) return;
  glViewport(vx, vy, vw, vh);
  glEnable(GL_SCISSOR_TEST);
  glScissor(vx, vy, vw, vh);
  Clear(camera);

  const glm::mat4 view = camera.ViewMatrix();
  const glm::mat4 projection = camera.ProjectionMatrix();
  if (camera.clearFlags == Camera::Clear::kSky && RenderSettings::skybox && RenderSettings::skybox->mainTexture) {
    DrawSky(*RenderSettings::skybox, view, projection);
  }
  if (mBackground.Draw(camera)) ++mDrawCalls;

  const Vector3 eye = camera.transform().position();
  mOpaque.clear();
  mBlended.clear();
  for (MeshRenderer* r : registry.renderers()) {
    if (!r->mesh || !r->material || !camera.Sees(r->gameObject().layer())) continue;
    const Vector3 at = r->gameObject().transform().position();
    // The squared distance sorts the same as the distance and saves a square root. It is taken to
    // the object's origin, so a large mesh may sort differently from its nearest surface.
    const Item item{r, glm::dot(at - eye, at - eye)};
    (IsBlended(r->material->shader) ? mBlended : mOpaque).push_back(item);
  }
  // Opaque: near to far, so the depth test spares the (software) rasteriser
  // most hidden pixels. Blended: by queue, then far to near so nearer glass
  // covers farther.
  std::sort(mOpaque.begin(), mOpaque.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });
  // The queue outranks distance: queue 1 at distance 4 is drawn before queue 2 at distance 100.
  // The stable sort keeps registry order for ties, so equal items don't swap places between
  // frames.
  std::stable_sort(mBlended.begin(), mBlended.end(), [](const Item& a, const Item& b) {
    if (a.renderer->material->renderQueue != b.renderer->material->renderQueue)
      return a.renderer->material->renderQueue < b.renderer->material->renderQueue;
    return a.distance > b.distance;
  });

  // Has to precede the uniforms below, since glUniform writes to the current program and the sky
  // pass may have left its own in use.
  mSurface.Use();
  glUniformMatrix4fv(mU.view, 1, GL_FALSE, glm::value_ptr(view));
  glUniformMatrix4fv(mU.projection, 1, GL_FALSE, glm::value_ptr(projection));
  glUniform3f(mU.lightDirection, kLightDirection.x, kLightDirection.y, kLightDirection.z);
  const Color ambient = RenderSettings::ambientLight;
  glUniform3f(mU.ambient, ambient.r, ambient.g, ambient.b);
  glUniform1i(mU.texture, 0);
  SetFog(RenderSettings::fog);

  glEnable(GL_DEPTH_TEST);
  // Equal depth passes, so a surface drawn later at exactly the same depth replaces the earlier
  // one.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // The drawn world is left-handed (see Camera::ViewMatrix): front faces
  // run clockwise on screen.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  for (const Item& item : mOpaque) DrawRenderer(*item.renderer);

  glDisable(GL_CULL_FACE);
  // Blended surfaces are still hidden by opaque ones but leave no depth, so they can't hide each
  // other or the particles. With culling off both of their sides show.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  for (const Item& item : mBlended) {
    if (item.renderer->material->shader == ShaderKind::kAdditive) {
      // Adds the source, scaled by its alpha, to what is there: 0.4 at alpha 0.5 over 0.3 gives
      // 0.5.
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    } else {
      // Alpha gets its own factors so that an opaque target stays opaque: alpha 0.5 over 1 gives
      // 0.5 + 0.5 = 1, where the colour factors would give 0.75.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    DrawRenderer(*item.renderer);
  }
  DrawParticles(registry, camera, view);

  // Depth writes come back on and the scissor goes off, so later drawing isn't confined to this
  // camera's rectangle.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

// Runs inside Draw's blended pass and inherits its program, depth and culling state. Particles are
// drawn in the emitter's order, without sorting.
void SceneDrawer::DrawParticles(RenderRegistry& registry, Camera& camera, const glm::mat4& view) {
  // Camera-facing squares, built on the CPU each frame into one stream.
  const Vector3 right(view[0][0], view[1][0], view[2][0]);
  // glm indexes column first, so these three values are a row of the view's rotation, which is a
  // camera axis in world space.
  const Vector3 up(view[0][1], view[1][1], view[2][1]);
  const glm::mat4 identity(1.0f);
  const glm::mat3 identity3(1.0f);
  // Particle positions are used as world positions, so the emitter's own transform isn't applied
  // here.
  glUniformMatrix4fv(mU.model, 1, GL_FALSE, glm::value_ptr(identity));
  glUniformMatrix3fv(mU.normalMatrix, 1, GL_FALSE, glm::value_ptr(identity3));
  for (ParticleEmitter* emitter : registry.emitters()) {
    const auto particles = emitter->particles();
    if (particles.empty() || !camera.Sees(emitter->gameObject().layer())) continue;
    mParticleVertices.clear();
    for (const ParticleEmitter::Particle& p : particles) {
      const Vector3 r = right * (p.size * 0.5f);
      const Vector3 u = up * (p.size * 0.5f);
      const Vertex a{p.position - r - u, {0, 1, 0}, {0, 0}, p.color};
      const Vertex b{p.position + r - u, {0, 1, 0}, {1, 0}, p.color};
      const Vertex c{p.position + r + u, {0, 1, 0}, {1, 1}, p.color};
      const Vertex d{p.position - r + u, {0, 1, 0}, {0, 1}, p.color};
      // Two triangles share the diagonal from a to c, making six vertices per particle: 100
      // particles fill 600.
      mParticleVertices.insert(mParticleVertices.end(), {a, b, c, a, c, d});
    }
    // An emitter without a material is drawn additively with mPlainParticles.
    const bool additive = !emitter->material || emitter->material->shader == ShaderKind::kAdditive;
    SetMaterial(emitter->material ? *emitter->material : mPlainParticles, additive);
    // Has to follow SetMaterial, which sets uLit from the material's shader; particles stay unlit
    // even with a lit material.
    glUniform1i(mU.lit, 0);
    glUniform1i(mU.softDisc, !emitter->material || !emitter->material->mainTexture ? 1 : 0);
    if (additive) {
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    } else {
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBindVertexArray(mParticleVao);
    glBindBuffer(GL_ARRAY_BUFFER, mParticleVbo);
    // Fresh storage for each emitter, so data that an earlier draw may still be reading isn't
    // overwritten.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mParticleVertices.size() * sizeof(Vertex)),
                 mParticleVertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(mParticleVertices.size()));
    ++mDrawCalls;
  }
  // SetMaterial doesn't reset this flag, so meshes of the next Draw would otherwise fade out like
  // round spots.
  glUniform1i(mU.softDisc, 0);
}

}  // namespace brisko
