/*
 * Draws the interface as batches of textured triangles, in the order of the UI system's draw list,
 * so later items cover earlier ones. Draw gathers widget states, sets the GL state once, then
 * sends each image or label to its own method. Those call UseState first and append vertices after
 * it; UseState flushes the pending batch whenever texture, coverage mode or clip changes. Shapes
 * are built in the pixels of their rectangle and pass through Frame to the screen, so rotation
 * needs no special care.
 */
#include "engine/desktop/gl/InterfaceDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/desktop/gl/ShaderSources.h"
#include "engine/desktop/text/TextLayout.h"
#include "engine/render/TextureShapes.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace brisko {

namespace {

constexpr float kPi = 3.14159265f;

}  // namespace

// Maps a point in pixels of the rectangle (origin bottom-left, y up) to the
// screen, following the rectangle's rotation.
struct InterfaceDrawer::Frame {
  Vector2 origin, xAxis, yAxis;  // axes are unit vectors
  float width, height;

  explicit Frame(const std::array<Vector2, 4>& c)
      : origin(c[0]), width(glm::length(c[3] - c[0])), height(glm::length(c[1] - c[0])) {
    // The corners run bottom-left, top-left, top-right, bottom-right. A rectangle with no width or
    // height gets a default axis instead of a division by zero.
    xAxis = width > 0 ? (c[3] - c[0]) / width : Vector2(1, 0);
    yAxis = height > 0 ? (c[1] - c[0]) / height : Vector2(0, 1);
  }
  [[nodiscard]] Vector2 At(Vector2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
};

InterfaceDrawer::InterfaceDrawer(GlslDialect dialect, GpuTextureCache& textures) : mTextures(textures) {
  // When the build fails the uniforms are not looked up and Draw returns early, but the GL objects
  // below are still made.
  if (mProgram.Build(dialect, shader_sources::kInterfaceVertex, shader_sources::kInterfaceFragment)) {
    mScreenSizeUniform = mProgram.Uniform("uScreenSize");
    mTextureUniform = mProgram.Uniform("uTexture");
    mCoverageUniform = mProgram.Uniform("uCoverage");
  }
  glGenVertexArrays(1, &mVao);
  glGenBuffers(1, &mVbo);
  glBindVertexArray(mVao);
  glBindBuffer(GL_ARRAY_BUFFER, mVbo);
  // Records the vertex buffer in the vertex array while it is still empty; Flush later refills
  // that same buffer.
  BindVertexLayout();
  glBindVertexArray(0);
}

InterfaceDrawer::~InterfaceDrawer() {
  glDeleteVertexArrays(1, &mVao);
  glDeleteBuffers(1, &mVbo);
}

// Refilled on every Draw that has items, because the lists hold plain pointers to components. Only
// objects with a graphic in the draw list are looked at, so a widget that has none on its own
// object is not found.
void InterfaceDrawer::CollectWidgetStates(const std::vector<UiDrawItem>& items) {
  mWidgets.clear();
  mDisabled.clear();
  mCaretLabel = nullptr;
  for (const UiDrawItem& item : items) {
    const GameObject& object = item.graphic->gameObject();
    if (const Selectable* widget = object.GetComponent<Selectable>()) {
      mWidgets.push_back(widget);
      if (widget->CurrentState() == Selectable::State::kDisabled) mDisabled.push_back(widget);
    }
    if (const InputField* field = object.GetComponent<InputField>(); field && field->isFocused()) {
      // The caret belongs to the label that shows the field's text, which can sit on another
      // object.
      mCaretLabel = field->textComponent;
    }
  }
}

bool InterfaceDrawer::Pressed(const Graphic& graphic) const {
  return std::any_of(mWidgets.begin(), mWidgets.end(),
                     [&](const Selectable* widget) { return widget->graphic() == &graphic && widget->isPressed(); });
}

// A widget's own graphic takes the colour the widget chooses. Other graphics keep theirs, unless
// they or an ancestor carry a disabled widget: then alpha alone is scaled, so 0.8 under a tint
// alpha of 0.5 becomes 0.4.
Color InterfaceDrawer::StateColor(const Graphic& graphic) const {
  for (const Selectable* widget : mWidgets) {
    if (widget->graphic() == &graphic) return widget->TargetColor(graphic.color);
  }
  Color color = graphic.color;
  if (mDisabled.empty()) return color;
  // Inside a disabled widget (its caption, icon or checkmark): faded with it.
  for (const Transform* t = &graphic.transform(); t != nullptr; t = t->parent()) {
    for (const Selectable* widget : mDisabled) {
      if (&widget->transform() == t) {
        color.a *= widget->tints.disabled.a;
        // Stops at the nearest disabled widget, so nested ones do not fade the graphic twice.
        return color;
      }
    }
  }
  return color;
}

void InterfaceDrawer::Draw(Scene& scene, int framebufferWidth, int framebufferHeight) {
  mDrawCalls = 0;
  UiSystem* ui = scene.FindSystem<UiSystem>();
  // The draw count is already zero here, so a frame without an interface adds nothing to the
  // renderer's total.
  if (ui == nullptr || !valid()) return;
  const std::vector<UiDrawItem>& items = ui->BuildDrawList();
  if (items.empty()) return;
  CollectWidgetStates(items);

  glViewport(0, 0, framebufferWidth, framebufferHeight);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor so that an opaque target stays opaque: 0.5 over 1 gives 0.5 +
  // 1 x 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  mProgram.Use();
  glUniform2f(mScreenSizeUniform, static_cast<float>(framebufferWidth), static_cast<float>(framebufferHeight));
  glUniform1i(mTextureUniform, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(mVao);
  glBindBuffer(GL_ARRAY_BUFFER, mVbo);
  mVertices.clear();
  // Forgets the last frame's state. No real texture is named 0, so the first UseState sees a
  // change and sets the coverage mode as well.
  mTexture = 0;
  mClipped = false;
  glDisable(GL_SCISSOR_TEST);

  mCornerTexture = mTextures.Get(RoundCornerTexture());
  for (const UiDrawItem& item : items) {
    Color color = StateColor(*item.graphic);
    color.a *= item.alpha;
    // Tested after the state's and the item's alpha are multiplied in, so a fully faded item costs
    // no vertices and no state change.
    if (color.a <= 0.0f) continue;
    if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
      DrawImage(*image, item, color);
    } else if (const auto* label = dynamic_cast<const Label*>(item.graphic)) {
      DrawLabel(*label, item, color);
    }
  }
  // No UseState follows the last item, so its batch is sent here, while the blend and scissor
  // state still apply to it.
  Flush();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  // Clearing the depth buffer obeys this mask, so it is switched back on for whatever draws next.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

// Must come before the vertices it is meant for: everything appended afterwards is drawn with this
// texture, mode and clip.
void InterfaceDrawer::UseState(GLuint texture, bool coverage, const UiDrawItem& item) {
  // Clip rectangles are compared only when the item is clipped; between two unclipped items a
  // differing rectangle means nothing and the batch goes on.
  const bool clipChanged = item.clipped != mClipped || (item.clipped && !(item.clip == mClip));
  if (texture == mTexture && coverage == mCoverage && !clipChanged) return;
  // The waiting vertices belong to the old state, so they go out before any of it changes.
  Flush();
  mTexture = texture;
  mCoverage = coverage;
  if (clipChanged) {
    mClipped = item.clipped;
    mClip = item.clip;
    if (mClipped) {
      glEnable(GL_SCISSOR_TEST);
      // Scissor boxes are whole pixels, and GL rejects negative sizes, so an inverted clip becomes
      // an empty box that hides the item.
      glScissor(static_cast<GLint>(std::floor(mClip.x)), static_cast<GLint>(std::floor(mClip.y)),
                static_cast<GLsizei>(std::max(0.0f, std::ceil(mClip.width))),
                static_cast<GLsizei>(std::max(0.0f, std::ceil(mClip.height))));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
  }
}

// Here p0 is the bottom-left corner and p1 the top-right, each with its own texture coordinate;
// the other two corners mix them. Glyphs use this to flip vertically by passing a larger v in uv0
// than in uv1.
void InterfaceDrawer::Quad(const Frame& frame, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1, Color color) {
  const auto v = [&](Vector2 local, Vector2 uv) {
    const Vector2 s = frame.At(local);
    return Vertex{{s.x, s.y, 0}, {0, 0, 1}, uv, color};
  };
  const Vertex a = v(p0, uv0);
  const Vertex b = v({p1.x, p0.y}, {uv1.x, uv0.y});
  const Vertex c = v(p1, uv1);
  const Vertex d = v({p0.x, p1.y}, {uv0.x, uv1.y});
  // Two triangles sharing the diagonal from a to c, both counter-clockwise.
  mVertices.insert(mVertices.end(), {a, b, c, a, c, d});
}

// Expects UseState to have chosen the corner texture, and p1 not to lie below or left of p0.
void InterfaceDrawer::RoundedQuad(const Frame& frame, Vector2 p0, Vector2 p1, float radius, Color color) {
  // At most half the shorter side: in a 100 x 40 box a radius of 30 becomes 20, so opposite
  // corners meet without overlapping.
  radius = std::clamp(radius, 0.0f, std::min(p1.x - p0.x, p1.y - p0.y) / 2);
  // Nine pieces: the corner texture's quarters at the corners, its opaque
  // middle stretched along the edges and over the centre.
  const float xs[4] = {p0.x, p0.x + radius, p1.x - radius, p1.x};
  const float ys[4] = {p0.y, p0.y + radius, p1.y - radius, p1.y};
  // The repeated 0.5 pins the middle strips to the texture's centre line, so they stretch without
  // showing the curve.
  const float uvs[4] = {0, 0.5f, 0.5f, 1};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // Skips pieces with no area. In that 100 x 40 box the rows are 0, 20, 20, 40, so the middle
      // row drops out and six quads remain; with radius 0 only the centre piece is left.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      Quad(frame, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {uvs[i], uvs[j]}, {uvs[i + 1], uvs[j + 1]}, color);
    }
  }
}

// Relies on Draw having bound the vertex array, the buffer and the program.
void InterfaceDrawer::Flush() {
  if (mVertices.empty()) return;
  // Bound here and not in UseState, because a cache lookup made while vertices were waiting may
  // have bound another texture to upload it.
  glBindTexture(GL_TEXTURE_2D, mTexture);
  glUniform1i(mCoverageUniform, mCoverage ? 1 : 0);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mVertices.size() * sizeof(Vertex)), mVertices.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(mVertices.size()));
  ++mDrawCalls;
  mVertices.clear();
}

void InterfaceDrawer::DrawImage(const Image& image, const UiDrawItem& item, Color color) {
  Frame frame(item.corners);
  if (frame.width <= 0 || frame.height <= 0) return;
  // Only a whole shape without a sprite is rounded. A partly filled one goes on to the plain path
  // below and has square corners.
  if (image.cornerRadius > 0 && !image.sprite && image.shownFraction() >= 1.0f) {
    const Vector2 units = item.rect != nullptr ? item.rect->size() : Vector2(0, 0);
    // Radius and depth are in the rectangle's own units: 40 units drawn 80 pixels tall make 2
    // pixels a unit, so a radius of 8 becomes 16.
    const float pixelsPerUnit = units.y > 0 ? frame.height / units.y : 1.0f;
    UseState(mCornerTexture, false, item);
    const float radius = image.cornerRadius * pixelsPerUnit;
    // Capped at a third of the height, which leaves the face at least two thirds.
    const float depth = std::min(image.depth * pixelsPerUnit, frame.height / 3);
    if (depth <= 0) {
      RoundedQuad(frame, {0, 0}, {frame.width, frame.height}, radius, color);
      return;
    }
    const Color ledge{color.r * 0.55f, color.g * 0.55f, color.b * 0.6f, color.a};
    RoundedQuad(frame, {0, 0}, {frame.width, frame.height - depth}, radius, ledge);
    // A pressed face slides down over its ledge by three quarters of the depth. With height 60 and
    // depth 12 the ledge spans 0 to 48 and the face 12 to 60; pressed, sunk is 9 and the face
    // spans 3 to 51.
    const float sunk = Pressed(image) ? depth * 0.75f : 0;
    RoundedQuad(frame, {0, depth - sunk}, {frame.width, frame.height - sunk}, radius, color);
    // A faint sheen on the face's upper half, lit from above.
    const float top = frame.height - sunk;
    // Halfway up the face wherever it has sunk to: (3 + 51) / 2 = 27 in the pressed case.
    const float middle = (depth - sunk + top) / 2;
    RoundedQuad(frame, {0, middle}, {frame.width, top}, radius, {1, 1, 1, 0.1f * color.a});
    return;
  }
  // Without a sprite this is the white texture, so the quad shows the plain colour.
  UseState(mTextures.Get(image.sprite), false, item);
  const Image::UvRect& uv = image.uvRect;
  const auto texAt = [&](Vector2 unit) { return Vector2(uv.x + unit.x * uv.width, uv.y + unit.y * uv.height); };

  // The drawn area in 0..1 of the rectangle.
  Vector2 lo(0, 0), hi(1, 1);
  if (image.preserveAspect && image.sprite && image.sprite->height() > 0 && uv.height > 0) {
    // Uses the part of the sprite that uvRect selects. A 200 x 100 sprite in a square has aspect 2
    // against 1, so h is 0.5 and the picture fills 0.25 to 0.75 of the height.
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
  // Takes the same 0..1 point as texAt, so a partial fill crops the picture instead of squeezing
  // it.
  const auto local = [&](Vector2 unit) { return (lo + (hi - lo) * unit) * size; };

  const float fill = image.shownFraction();
  if (fill <= 0.0f) return;
  // One quad does for everything but a partial radial fill. A horizontal fill of 0.25 from origin
  // 1 sets u0.x to 0.75 and shows the right quarter.
  if (image.type != Image::Type::kFilled || fill >= 1.0f || image.fillMethod != Image::FillMethod::kRadial360) {
    Vector2 u0(0, 0), u1(1, 1);
    if (image.type == Image::Type::kFilled && fill < 1.0f) {
      if (image.fillMethod == Image::FillMethod::kHorizontal) {
        if (image.fillOrigin == 1) u0.x = 1 - fill;
        else u1.x = fill;
      } else {
        if (image.fillOrigin == 1) u0.y = 1 - fill;
        else u1.y = fill;
      }
    }
    Quad(frame, local(u0), local(u1), texAt(u0), texAt(u1), color);
    return;
  }

  // Radial fill: a fan from the centre to the rectangle's edge, through the
  // corners it passes so that every slice lies on one straight edge.
  const float origins[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  const float start = origins[std::clamp(image.fillOrigin, 0, 3)];
  // Angles grow counter-clockwise, so a clockwise fill sweeps negative: a quarter from the top
  // runs from 90 to 0.
  const float sweep = (image.fillClockwise ? -360.0f : 360.0f) * fill;
  std::vector<float> angles{start, start + sweep};
  // These steps give corners from -495 to 585 degrees, enough for any start here plus or minus a
  // full turn.
  for (int k = -6; k <= 6; ++k) {
    const float corner = 45.0f + 90.0f * static_cast<float>(k);
    // The product is negative only strictly between the two ends. For 90 to 0, corner 45 gives -45
    // x 45 and is kept; a corner exactly at an end is left out, which avoids an empty slice.
    if ((corner - start) * (corner - start - sweep) < 0) angles.push_back(corner);
  }
  std::sort(angles.begin(), angles.end());
  // Scales the direction until its longer component reaches 0.5, the side of the unit square: 0
  // degrees gives (1, 0.5) and 45 gives (1, 1). Angles are measured in that square, so corners
  // stay at 45 degrees in a rectangle of any shape.
  const auto edgePoint = [](float degrees) {
    const Vector2 d(std::cos(degrees * kPi / 180.0f), std::sin(degrees * kPi / 180.0f));
    const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return Vector2(0.5f, 0.5f) + d * t;
  };
  const Vector2 centre(0.5f, 0.5f);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    const Vector2 a = edgePoint(angles[i]);
    const Vector2 b = edgePoint(angles[i + 1]);
    for (const Vector2 unit : {centre, a, b}) {
      const Vector2 s = frame.At(local(unit));
      // Goes straight into the batch that the UseState above opened.
      mVertices.push_back(Vertex{{s.x, s.y, 0}, {0, 0, 1}, texAt(unit), color});
    }
  }
}

// A label's glyphs as laid out, ready to be drawn in one colour or another.
struct InterfaceDrawer::GlyphRun {
  const Frame& frame;
  const GlyphAtlas& atlas;
  const TextLayout& layout;
  float scale;  // screen pixels per atlas pixel
};

void InterfaceDrawer::DrawGlyphs(const GlyphRun& run, bool outlines, Vector2 offset, Color color) {
  const GlyphAtlas& atlas = run.atlas;
  const float aw = static_cast<float>(atlas.width), ah = static_cast<float>(atlas.height);
  for (const TextLayout::PlacedGlyph& placed : run.layout.glyphs) {
    const GlyphAtlas::Glyph& g = outlines ? atlas.OutlineOf(placed.character) : atlas.Of(placed.character);
    // Characters without a picture, such as a zero-sized glyph, add no quad.
    if (!g.present || g.width == 0 || g.height == 0) continue;
    const Vector2 origin = placed.origin + offset;
    // The bearing is the glyph's top above the baseline: with bearingY 10, height 14 and scale 2
    // it spans -8 to 20 around the origin.
    const Vector2 p0 = origin + Vector2(g.bearingX, g.bearingY - g.height) * run.scale;
    const Vector2 p1 = origin + Vector2(g.bearingX + g.width, g.bearingY) * run.scale;
    // Atlas y grows downwards within a glyph, so the quad's bottom takes g.y + g.height.
    const Vector2 uv0(g.x / aw, (g.y + g.height) / ah);
    const Vector2 uv1((g.x + g.width) / aw, g.y / ah);
    Quad(run.frame, p0, p1, uv0, uv1, color);
  }
}

// Paints from back to front: plate, shadow, outline, letters, caret. Sizes are turned from canvas
// units into pixels first, so text is laid out at the size it is drawn.
void InterfaceDrawer::DrawLabel(const Label& label, const UiDrawItem& item, Color color) {
  // Blinks on unscaled time: shown at 12.3, hidden at 12.7. An empty label still gets through
  // while its caret shows.
  const bool caret = &label == mCaretLabel && std::fmod(Time::unscaledTime, 1.0) < 0.5;
  if (label.text.empty() && !caret) return;
  Frame frame(item.corners);
  if (frame.width <= 0 || frame.height <= 0) return;
  const FontFile* face = mFonts.Get(label.font.get());
  if (face == nullptr) return;
  // Canvas units to pixels: the rectangle's drawn height over its size.
  const Vector2 units = item.rect != nullptr ? item.rect->size() : Vector2(0, 0);
  const float pixelsPerUnit = units.y > 0 ? frame.height / units.y : (units.x > 0 ? frame.width / units.x : 1.0f);
  const float pixelSize = static_cast<float>(label.fontSize) * pixelsPerUnit;
  if (pixelSize < 1.0f) return;
  // Larger text than the atlases are made for scales their glyphs up.
  const int atlasSize = std::clamp(static_cast<int>(std::lround(pixelSize)), 4, TextAtlasCache::kMaxPixelSize);
  const float scale = pixelSize / static_cast<float>(atlasSize);
  // An outline at least a pixel wide, in the atlas's pixels.
  const bool outlined = label.outline.width > 0 && label.outline.color.a > 0;
  // Divided by scale because the glyphs are scaled again when drawn: 3 screen pixels at scale 1.5
  // need 2 in the atlas.
  const int outlinePixels =
      outlined ? std::max(1, static_cast<int>(std::lround(label.outline.width * pixelsPerUnit / scale))) : 0;
  const TextAtlasCache::Entry& entry = mAtlases.Get(*face, atlasSize, outlinePixels);
  const GlyphAtlas& atlas = entry.atlas;
  if (atlas.width <= 0 || atlas.height <= 0) return;
  const TextLayout layout = TextLayout::Build(atlas, label.text, {frame.width, frame.height}, label.alignment,
                                              label.wrap, label.lineSpacing, scale);
  // Plate, shadow and outline keep their own colours but fade with the label's final alpha.
  const auto faded = [&color](Color c) { return Color{c.r, c.g, c.b, c.a * color.a}; };

  if (label.plate.color.a > 0 && !layout.glyphs.empty()) {
    // As wide as the words, as tall as the lines, and never narrower than tall.
    Vector2 lo(frame.width, frame.height), hi(0, 0);
    for (const TextLayout::PlacedGlyph& placed : layout.glyphs) {
      lo = glm::min(lo, placed.origin + Vector2(0, atlas.descender * scale));
      hi = glm::max(hi, placed.origin + Vector2(atlas.Of(placed.character).advance, atlas.ascender) * scale);
    }
    const Vector2 padding = label.plate.padding * pixelsPerUnit;
    lo -= padding;
    hi += padding;
    // Measured after padding: a box 20 wide and 30 tall is short by 10 and gains 5 on each side.
    const float shortBy = (hi.y - lo.y) - (hi.x - lo.x);
    if (shortBy > 0) {
      lo.x -= shortBy / 2;
      hi.x += shortBy / 2;
    }
    UseState(mCornerTexture, false, item);
    RoundedQuad(frame, lo, hi, label.plate.cornerRadius * pixelsPerUnit, faded(label.plate.color));
  }

  // Has to follow the plate, which switched to the corner texture.
  UseState(entry.texture, true, item);
  const GlyphRun run{frame, atlas, layout, scale};
  // Asks the atlas what it holds, not the label what it wanted.
  const bool useOutlines = atlas.outlinePixels > 0;
  if (label.shadow.color.a > 0 && label.shadow.offset != Vector2(0, 0)) {
    // The offset is in the frame's pixels, so the shadow turns with a rotated label.
    DrawGlyphs(run, useOutlines, label.shadow.offset * pixelsPerUnit, faded(label.shadow.color));
  }
  if (useOutlines) DrawGlyphs(run, true, {0, 0}, faded(label.outline.color));
  DrawGlyphs(run, false, {0, 0}, color);
  if (caret) {
    // A solid bar: the white texture, drawn as an ordinary quad.
    UseState(mTextures.white(), false, item);
    // A sixteenth of the text size but at least one pixel: 48 pixel text gets a bar 3 wide.
    const float width = std::max(1.0f, pixelSize / 16.0f);
    const Vector2 p0 = layout.caret + Vector2(1, atlas.descender * scale);
    const Vector2 p1 = layout.caret + Vector2(1 + width, atlas.ascender * scale);
    Quad(frame, p0, p1, {0, 0}, {1, 1}, color);
  }
}

}  // namespace brisko
