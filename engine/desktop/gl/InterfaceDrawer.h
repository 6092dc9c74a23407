#pragma once

#include <vector>

#include "engine/desktop/gl/GpuTextureCache.h"
#include "engine/desktop/gl/ShaderProgram.h"
#include "engine/desktop/gl/TextAtlasCache.h"
#include "engine/desktop/gl/VertexLayout.h"
#include "engine/desktop/text/FontLibrary.h"
#include "engine/ui/ScreenRect.h"

namespace brisko {

class Graphic;
class Image;
class Label;
class Scene;
class Selectable;
struct UiDrawItem;

// Draws a scene's interface over the 3D picture: images (with fill and
// rounded corners), labels (glyphs from FreeType atlases, with their plate,
// shadow and outline), the pressed and disabled looks of widgets,
// canvas-group opacity, mask clipping, and the caret of the field being
// typed into. Quads are batched while the texture and the clip stay the same.
class InterfaceDrawer {
 public:
  InterfaceDrawer(GlslDialect dialect, GpuTextureCache& textures);
  InterfaceDrawer(const InterfaceDrawer&) = delete;
  InterfaceDrawer& operator=(const InterfaceDrawer&) = delete;
  ~InterfaceDrawer();

  [[nodiscard]] bool valid() const { return mProgram.valid(); }
  void Draw(Scene& scene, int framebufferWidth, int framebufferHeight);
  [[nodiscard]] int drawCalls() const { return mDrawCalls; }

 private:
  struct Frame;  // a rectangle's corners as a local pixel frame
  struct GlyphRun;
  void CollectWidgetStates(const std::vector<UiDrawItem>& items);
  // The graphic's colour as its widget's state shows it.
  [[nodiscard]] Color StateColor(const Graphic& graphic) const;
  // Whether the widget that shows `graphic` is held down.
  [[nodiscard]] bool Pressed(const Graphic& graphic) const;
  void DrawImage(const Image& image, const UiDrawItem& item, Color color);
  void DrawLabel(const Label& label, const UiDrawItem& item, Color color);
  void DrawGlyphs(const GlyphRun& run, bool outlines, Vector2 offset, Color color);
  void UseState(GLuint texture, bool coverage, const UiDrawItem& item);
  void Quad(const Frame& frame, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1, Color color);
  // A rectangle with rounded corners of `radius` pixels; the corner texture must be in use.
  void RoundedQuad(const Frame& frame, Vector2 p0, Vector2 p1, float radius, Color color);
  void Flush();

  GpuTextureCache& mTextures;
  TextAtlasCache mAtlases;
  FontLibrary mFonts;
  ShaderProgram mProgram;
  GLint mScreenSizeUniform = -1, mTextureUniform = -1, mCoverageUniform = -1;
  GLuint mVao = 0, mVbo = 0;
  std::vector<Vertex> mVertices;
  // This frame's widgets: their target graphics and, if they cannot be
  // pressed, the objects whose graphics fade with them.
  std::vector<const Selectable*> mWidgets;
  std::vector<const Selectable*> mDisabled;
  GLuint mCornerTexture = 0;
  const Label* mCaretLabel = nullptr;
  GLuint mTexture = 0;
  bool mCoverage = false;
  bool mClipped = false;
  ScreenRect mClip;
  int mDrawCalls = 0;
};

}  // namespace brisko
