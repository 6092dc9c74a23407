/*
 * Draws a scene's interface as triangles, in the order of the UiSystem's draw list, with later
 * items over earlier ones since depth testing is off. Draw first notes widget tints and the label
 * that holds the caret, then DrawImage and DrawLabel append vertices to mVertices. They call
 * UseState before appending: when texture, coverage mode or clip changes, it has Flush draw the
 * pending vertices. Draw flushes once more at the end for the last batch.
 */
#include "frontend/gl/InterfaceDrawer.h"

#include <algorithm>
#include <cmath>

#include "frontend/gl/ShaderSources.h"
#include "frontend/text/TextLayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"

namespace brisko {

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

constexpr float kPi = 3.14159265f;

}  // namespace

// Maps a point in pixels of the rectangle (origin bottom-left, y up) to the
// screen, following the rectangle's rotation.
struct InterfaceDrawer::Frame {
  Vector2 origin, xAxis, yAxis;  // axes are unit vectors
  float width, height;

  // Corner 0 is the origin, corner 3 lies along x and corner 1 along y; corner 2 is not read. A
  // side of zero length gets a default axis instead of a division by zero.
  explicit Frame(const std::array<Vector2, 4>& c)
      : origin(c[0]), width(glm::length(c[3] - c[0])), height(glm::length(c[1] - c[0])) {
    xAxis = width > 0 ? (c[3] - c[0]) / width : Vector2(1, 0);
    yAxis = height > 0 ? (c[1] - c[0]) / height : Vector2(0, 1);
  }
  [[nodiscard]] Vector2 At(Vector2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
};

InterfaceDrawer::InterfaceDrawer(GlslDialect dialect, GpuTextureCache& textures) : mTextures(textures) {
  if (mProgram.Build(dialect, shader_sources::kInterfaceVertex, shader_sources::kInterfaceFragment)) {
    mScreenSizeUniform = mProgram.Uniform("uScreenSize");
    mTextureUniform = mProgram.Uniform("uTexture");
    mCoverageUniform = mProgram.Uniform("uCoverage");
  }
  glGenVertexArrays(1, &mVao);
  glGenBuffers(1, &mVbo);
  glBindVertexArray(mVao);
  glBindBuffer(GL_ARRAY_BUFFER, mVbo);
  BindVertexLayout();
  glBindVertexArray(0);
}

InterfaceDrawer::~InterfaceDrawer() {
  glDeleteVertexArrays(1, &mVao);
  glDeleteBuffers(1, &mVbo);
}

// Widgets are found through the objects of drawn items, so a Selectable or InputField whose own
// object has no graphic in the list is not seen. Tints are stored by target because a widget may
// tint a graphic on another object.
void InterfaceDrawer::CollectWidgetStates(const std::vector<UiDrawItem>& items) {
  mTints.clear();
  mCaretLabel = nullptr;
  for (const UiDrawItem& item : items) {
    const GameObject& object = item.graphic->gameObject();
    if (const Selectable* widget = object.GetComponent<Selectable>()) {
      if (const Graphic* target = widget->graphic()) mTints.emplace_back(target, widget->CurrentTint());
    }
    if (const InputField* field = object.GetComponent<InputField>(); field && field->isFocused()) {
      mCaretLabel = field->textComponent;
    }
  }
}

// If several widgets tint the same graphic, the first in draw order counts. White leaves the
// colour unchanged when multiplied.
Color InterfaceDrawer::TintOf(const Graphic& graphic) const {
  for (const auto& [target, tint] : mTints) {
    if (target == &graphic) return tint;
  }
  return kWhite;
}

void InterfaceDrawer::Draw(Scene& scene, int framebufferWidth, int framebufferHeight) {
  mDrawCalls = 0;
  UiSystem* ui = scene.FindSystem<UiSystem>();
  if (ui == nullptr || !valid()) return;
  const std::vector<UiDrawItem>& items = ui->BuildDrawList();
  if (items.empty()) return;
  CollectWidgetStates(items);

  glViewport(0, 0, framebufferWidth, framebufferHeight);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that it builds up in the target: 0.5 drawn over 0.5 gives 0.75,
  // where the colour factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  mProgram.Use();
  glUniform2f(mScreenSizeUniform, static_cast<float>(framebufferWidth), static_cast<float>(framebufferHeight));
  glUniform1i(mTextureUniform, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(mVao);
  glBindBuffer(GL_ARRAY_BUFFER, mVbo);
  // The remembered state must match the GL state set here, as UseState skips calls when it sees no
  // change: no clip goes with the scissor test off.
  mVertices.clear();
  mTexture = 0;
  mClipped = false;
  glDisable(GL_SCISSOR_TEST);

  for (const UiDrawItem& item : items) {
    Color color = Multiply(item.graphic->color, TintOf(*item.graphic));
    color.a *= item.alpha;
    // Skipped before UseState, so an invisible item does not split a batch.
    if (color.a <= 0.0f) continue;
    if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
      DrawImage(*image, item, color);
    } else if (const auto* label = dynamic_cast<const Label*>(item.graphic)) {
      DrawLabel(*label, item, color);
    }
  }
  Flush();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

void InterfaceDrawer::UseState(GLuint texture, bool coverage, const UiDrawItem& item) {
  // The rectangle counts only while clipping is on; two unclipped items share a batch whatever
  // their clip holds.
  const bool clipChanged = item.clipped != mClipped || (item.clipped && !(item.clip == mClip));
  if (texture == mTexture && coverage == mCoverage && !clipChanged) return;
  // Must come before the fields and the scissor change, because the pending vertices belong to the
  // old state.
  Flush();
  mTexture = texture;
  mCoverage = coverage;
  if (clipChanged) {
    mClipped = item.clipped;
    mClip = item.clip;
    if (mClipped) {
      glEnable(GL_SCISSOR_TEST);
      // Sizes are held at 0 or more, since glScissor rejects negative ones.
      glScissor(static_cast<GLint>(std::floor(mClip.x)), static_cast<GLint>(std::floor(mClip.y)),
                static_cast<GLsizei>(std::max(0.0f, std::ceil(mClip.width))),
                static_cast<GLsizei>(std::max(0.0f, std::ceil(mClip.height))));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
  }
}

void InterfaceDrawer::Quad(const Frame& frame, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1, Color color) {
  const auto v = [&](Vector2 local, Vector2 uv) {
    const Vector2 s = frame.At(local);
    return Vertex{{s.x, s.y, 0}, {0, 0, 1}, uv, color};
  };
  const Vertex a = v(p0, uv0);
  const Vertex b = v({p1.x, p0.y}, {uv1.x, uv0.y});
  const Vertex c = v(p1, uv1);
  const Vertex d = v({p0.x, p1.y}, {uv0.x, uv1.y});
  // Two triangles that share the diagonal from p0 to p1.
  mVertices.insert(mVertices.end(), {a, b, c, a, c, d});
}

void InterfaceDrawer::Flush() {
  // UseState also flushes when nothing is pending, as at the first item; that costs no draw call.
  if (mVertices.empty()) return;
  glBindTexture(GL_TEXTURE_2D, mTexture);
  glUniform1i(mCoverageUniform, mCoverage ? 1 : 0);
  // Replacing the whole store for each batch lets the driver give new memory instead of waiting
  // for the previous draw to finish reading.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mVertices.size() * sizeof(Vertex)), mVertices.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(mVertices.size()));
  ++mDrawCalls;
  mVertices.clear();
}

void InterfaceDrawer::DrawImage(const Image& image, const UiDrawItem& item, Color color) {
  Frame frame(item.corners);
  if (frame.width <= 0 || frame.height <= 0) return;
  UseState(mTextures.Get(image.sprite), false, item);
  const Image::UvRect& uv = image.uvRect;
  const auto texAt = [&](Vector2 unit) { return Vector2(uv.x + unit.x * uv.width, uv.y + unit.y * uv.height); };

  // The drawn area in 0..1 of the rectangle.
  Vector2 lo(0, 0), hi(1, 1);
  if (image.preserveAspect && image.sprite && image.sprite->height() > 0 && uv.height > 0) {
    // The shape of the visible part of the sprite, not of the whole. A 200 by 100 sprite shown
    // whole in a square has aspect 2 against 1, so h is 0.5 and the picture fills y from 0.25 to
    // 0.75.
    const float spriteAspect = (image.sprite->width() * uv.width) / (image.sprite->height() * uv.height);
    const float rectAspect = frame.width / frame.height;
    if (spriteAspect > rectAspect) {
      const float h = rectAspect / spriteAspect;
      lo.y = (1 - h) / 2;
      hi.y = lo.y + h;
    } else {
      const float w = spriteAspect / rectAspect;
      lo.x = (1 - w) / 2;
      hi.x = lo.x + w;
    }
  }
  const Vector2 size(frame.width, frame.height);
  const auto local = [&](Vector2 unit) { return (lo + (hi - lo) * unit) * size; };

  const float fill = image.shownFraction();
  if (fill <= 0.0f) return;
  // A single quad serves all but a partly filled radial image.
  if (image.type != Image::Type::kFilled || fill >= 1.0f || image.fillMethod != Image::FillMethod::kRadial360) {
    Vector2 u0(0, 0), u1(1, 1);
    if (image.type == Image::Type::kFilled && fill < 1.0f) {
      // Position and texture are cut alike, so the picture is uncovered, not squeezed: a fill of
      // 0.25 shows the left quarter, or with origin 1 the right quarter, from 0.75 to 1.
      if (image.fillMethod == Image::FillMethod::kHorizontal) {
        if (image.fillOrigin == 1) u0.x = 1 - fill; else u1.x = fill;
      } else {
        if (image.fillOrigin == 1) u0.y = 1 - fill; else u1.y = fill;
      }
    }
    Quad(frame, local(u0), local(u1), texAt(u0), texAt(u1), color);
    return;
  }

  // Radial fill: a fan from the centre to the rectangle's edge, through the
  // corners it passes so that every slice lies on one straight edge.
  const float origins[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  const float start = origins[std::clamp(image.fillOrigin, 0, 3)];
  // Degrees grow anticlockwise. From the top (90), clockwise with a fill of 0.25, the sweep is -90
  // and ends at 0, the right; the corner at 45 lies between, so two triangles are drawn.
  const float sweep = (image.fillClockwise ? -360.0f : 360.0f) * fill;
  std::vector<float> angles{start, start + sweep};
  // Gives corners from -495 to 585 degrees, enough for the range a sweep can reach, -450 to 540.
  for (int k = -6; k <= 6; ++k) {
    const float corner = 45.0f + 90.0f * static_cast<float>(k);
    // The product is negative only when the corner lies strictly between the two ends, whichever
    // way the sweep turns.
    if ((corner - start) * (corner - start - sweep) < 0) angles.push_back(corner);
  }
  // After sorting, neighbours bound one slice each, for clockwise sweeps too.
  std::sort(angles.begin(), angles.end());
  const auto edgePoint = [](float degrees) {
    const Vector2 d(std::cos(degrees * kPi / 180.0f), std::sin(degrees * kPi / 180.0f));
    // Stretches the direction until its larger part is 0.5, which puts the point on the unit
    // square's edge: 45 degrees gives (1, 1). As this happens in unit space, corners stay at 45
    // degrees in a rectangle of any shape.
    const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return Vector2(0.5f, 0.5f) + d * t;
  };
  const Vector2 centre(0.5f, 0.5f);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    const Vector2 a = edgePoint(angles[i]);
    const Vector2 b = edgePoint(angles[i + 1]);
    for (const Vector2 unit : {centre, a, b}) {
      const Vector2 s = frame.At(local(unit));
      mVertices.push_back(Vertex{{s.x, s.y, 0}, {0, 0, 1}, texAt(unit), color});
    }
  }
}

void InterfaceDrawer::DrawLabel(const Label& label, const UiDrawItem& item, Color color) {
  // The caret blinks, shown in the first half of each second, and keeps an empty focused label
  // from being skipped.
  const bool caret = &label == mCaretLabel && std::fmod(Time::unscaledTime, 1.0) < 0.5;
  if (label.text.empty() && !caret) return;
  Frame frame(item.corners);
  if (frame.width <= 0 || frame.height <= 0) return;
  const FontFile* face = mFonts.Get(label.font.get());
  if (face == nullptr) return;
  // Canvas units to pixels: the rectangle's drawn height over its size.
  const Vector2 units = item.rect != nullptr ? item.rect->size() : Vector2(0, 0);
  // A rectangle 40 units high drawn 80 pixels high gives 2, so a font size of 30 becomes 60
  // pixels. Width serves only when the height is 0.
  const float pixelsPerUnit = units.y > 0 ? frame.height / units.y : (units.x > 0 ? frame.width / units.x : 1.0f);
  const float pixelSize = static_cast<float>(label.fontSize) * pixelsPerUnit;
  if (pixelSize < 1.0f) return;
  const TextAtlasCache::Entry& entry = mAtlases.Get(*face, static_cast<int>(std::lround(pixelSize)));
  const GlyphAtlas& atlas = entry.atlas;
  if (atlas.width <= 0 || atlas.height <= 0) return;
  // The atlas is requested in whole pixels and may differ from the size wanted; the scale makes up
  // for it. For 60.4 pixels and an atlas of 60 it is about 1.007.
  const float scale = pixelSize / static_cast<float>(entry.pixelSize);
  const TextLayout layout = TextLayout::Build(atlas, label.text, {frame.width, frame.height}, label.alignment,
                                              label.wrap, label.lineSpacing, scale);

  UseState(entry.texture, true, item);
  const float aw = static_cast<float>(atlas.width), ah = static_cast<float>(atlas.height);
  for (const TextLayout::PlacedGlyph& placed : layout.glyphs) {
    const GlyphAtlas::Glyph& g = atlas.Of(placed.character);
    if (!g.present || g.width == 0 || g.height == 0) continue;
    // bearingY is the glyph's top above the baseline: with 10 and a height of 12 it spans -2 to 10
    // before scaling.
    const Vector2 p0 = placed.origin + Vector2(g.bearingX, g.bearingY - g.height) * scale;
    const Vector2 p1 = placed.origin + Vector2(g.bearingX + g.width, g.bearingY) * scale;
    // Atlas rows run downwards while the quad's y runs up, so the bottom corner takes the larger
    // v.
    const Vector2 uv0(g.x / aw, (g.y + g.height) / ah);
    const Vector2 uv1((g.x + g.width) / aw, g.y / ah);
    Quad(frame, p0, p1, uv0, uv1, color);
  }
  if (caret) {
    // A solid bar: the white texture, drawn as an ordinary quad.
    UseState(mTextures.white(), false, item);
    // One sixteenth of the text size, at least a pixel: 48-pixel text gets a caret 3 pixels wide.
    const float width = std::max(1.0f, pixelSize / 16.0f);
    const Vector2 p0 = layout.caret + Vector2(1, atlas.descender * scale);
    const Vector2 p1 = layout.caret + Vector2(1 + width, atlas.ascender * scale);
    Quad(frame, p0, p1, {0, 0}, {1, 1}, color);
  }
}

}  // namespace brisko
