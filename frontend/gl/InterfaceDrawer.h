#pragma once

#include <utility>
#include <vector>

#include "frontend/gl/GpuTextureCache.h"
#include "frontend/gl/ShaderProgram.h"
#include "frontend/gl/TextAtlasCache.h"
#include "frontend/gl/VertexLayout.h"
#include "frontend/text/FontLibrary.h"
#include "platform/ui/ScreenRect.h"

namespace brisko {

class Graphic;
class Image;
class Label;
class Scene;
struct UiDrawItem;

// Draws a scene's interface over the 3D picture: images (with fill), labels
// (glyphs from FreeType atlases), widget tints for pressed and
// non-interactive states, canvas-group opacity, mask clipping, and the caret
// of the field being typed into. Quads are batched while the texture and the
// clip stay the same.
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
  void CollectWidgetStates(const std::vector<UiDrawItem>& items);
  [[nodiscard]] Color TintOf(const Graphic& graphic) const;
  void DrawImage(const Image& image, const UiDrawItem& item, Color color);
  void DrawLabel(const Label& label, const UiDrawItem& item, Color color);
  void UseState(GLuint texture, bool coverage, const UiDrawItem& item);
  void Quad(const Frame& frame, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1, Color color);
  void Flush();

  GpuTextureCache& mTextures;
  TextAtlasCache mAtlases;
  FontLibrary mFonts;
  ShaderProgram mProgram;
  GLint mScreenSizeUniform = -1, mTextureUniform = -1, mCoverageUniform = -1;
  GLuint mVao = 0, mVbo = 0;
  std::vector<Vertex> mVertices;
  std::vector<std::pair<const Graphic*, Color>> mTints;
  const Label* mCaretLabel = nullptr;
  GLuint mTexture = 0;
  bool mCoverage = false;
  bool mClipped = false;
  ScreenRect mClip;
  int mDrawCalls = 0;
};

}  // namespace brisko
