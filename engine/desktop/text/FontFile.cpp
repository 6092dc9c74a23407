/*
 * Opens a font through FreeType and renders its single-byte characters into one coverage atlas.
 * Open picks a character map, and GlyphIndex later searches it for a byte according to that
 * choice. BuildAtlas sets the size on the face, renders outlines and glyphs into separate buffers,
 * packs them, then copies the pixels into place. The face and its glyph slot are shared working
 * state, so builds from one FontFile must not overlap, even though BuildAtlas is const.
 */
#include "engine/desktop/text/FontFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/desktop/text/Windows1252.h"

namespace brisko {

struct FontFile::Handles {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Handles() {
    // The face goes first, since closing the library frees the faces it still owns. Both checks
    // let an Open that failed halfway clean up here.
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

FontFile::FontFile(std::unique_ptr<Handles> handles) : mHandles(std::move(handles)) {}
// Defined where Handles is complete, as unique_ptr needs to delete it.
FontFile::~FontFile() = default;

std::unique_ptr<FontFile> FontFile::Open(const std::filesystem::path& path, std::string* error) {
  auto handles = std::make_unique<Handles>();
  if (FT_Init_FreeType(&handles->library) != 0) {
    if (error) *error = "FreeType could not start";
    return nullptr;
  }
  if (FT_New_Face(handles->library, path.c_str(), 0, &handles->face) != 0) {
    if (error) *error = "cannot read the font " + path.string();
    return nullptr;
  }
  FT_Face face = handles->face;
  // Unicode where the font has it (its first 256 code points are Latin-1);
  // legacy fonts often carry only a symbol map, whose letters sit at 0xF000 + byte.
  bool symbol = false;
  if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
    if (FT_Select_Charmap(face, FT_ENCODING_MS_SYMBOL) == 0) {
      symbol = true;
    } else if (face->num_charmaps > 0) {
      FT_Set_Charmap(face, face->charmaps[0]);
    }
  }
  // The move hands over ownership alone; face still points at the same open face.
  std::unique_ptr<FontFile> font(new FontFile(std::move(handles)));
  font->mSymbolMap = symbol;
  font->mFamily = face->family_name != nullptr ? face->family_name : path.filename().string();
  return font;
}

unsigned FontFile::GlyphIndex(unsigned char byte) const {
  FT_Face face = mHandles->face;
  // Tries run from the most specific: byte 0x41 in a symbol font is first sought at 0xF041, then
  // at 0x41. Index 0 is FreeType's missing glyph, and BuildAtlas skips such a byte.
  if (mSymbolMap) {
    if (FT_UInt index = FT_Get_Char_Index(face, 0xF000u + byte); index != 0) return index;
  }
  if (FT_UInt index = FT_Get_Char_Index(face, byte); index != 0) return index;
  // Bytes 0x80-0x9F are controls in Latin-1; fonts keep glyphs for them at
  // their Windows-1252 code points instead (TSCII's 0x91-0x98 among them).
  const char32_t windows = Windows1252CodePoint(byte);
  return windows != 0 ? FT_Get_Char_Index(face, windows) : 0;
}

namespace {

// One glyph's bitmap before packing, and where its description goes.
struct Rendered {
  GlyphAtlas::Glyph* glyph;
  std::vector<unsigned char> pixels;
};

void Keep(const FT_Bitmap& bitmap, int left, int top, float advance, GlyphAtlas::Glyph& g,
          std::vector<Rendered>& rendered) {
  g.present = true;
  g.width = static_cast<int>(bitmap.width);
  g.height = static_cast<int>(bitmap.rows);
  g.bearingX = left;
  g.bearingY = top;
  g.advance = advance;
  Rendered& r = rendered.emplace_back(Rendered{&g, {}});
  r.pixels.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.height));
  for (int row = 0; row < g.height; ++row) {
    // Copied now because the slot's bitmap is overwritten by the next load, and RenderOutline
    // frees its own. Source rows are pitch bytes apart, which may exceed the width.
    std::memcpy(&r.pixels[static_cast<size_t>(row * g.width)], bitmap.buffer + row * bitmap.pitch,
                static_cast<size_t>(g.width));
  }
}

// Strength is in 1/64 pixel: a heavierBy of 0.04 at 50 pixels gives 128, two pixels. Bitmap glyphs
// are left as they are.
void Embolden(FT_GlyphSlot slot, FT_Pos strength) {
  if (strength > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_Outline_Embolden(&slot->outline, strength);
}

// The slot's outline grown by the stroker's radius, rendered; false when
// the glyph has no outline to grow.
bool RenderOutline(FT_GlyphSlot slot, FT_Stroker stroker, GlyphAtlas::Glyph& g, std::vector<Rendered>& rendered) {
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(slot, &glyph) != 0) return false;
  // Takes the outer border, then renders it. The last argument of both calls frees the glyph being
  // replaced, so the one left, whether or not a step failed, is released once below.
  const bool ok = FT_Glyph_StrokeBorder(&glyph, stroker, false, true) == 0 &&
                  FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
  if (ok) {
    const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
    Keep(bitmap->bitmap, bitmap->left, bitmap->top, static_cast<float>(slot->advance.x) / 64.0f, g, rendered);
  }
  FT_Done_Glyph(glyph);
  return ok;
}

}  // namespace

GlyphAtlas FontFile::BuildAtlas(int pixelSize, int outlinePixels) const {
  GlyphAtlas atlas;
  pixelSize = std::clamp(pixelSize, 4, 256);
  atlas.pixelSize = pixelSize;
  atlas.outlinePixels = std::clamp(outlinePixels, 0, pixelSize / 4);
  FT_Face face = mHandles->face;
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return atlas;
  atlas.ascender = static_cast<float>(face->size->metrics.ascender) / 64.0f;
  atlas.descender = static_cast<float>(face->size->metrics.descender) / 64.0f;
  atlas.lineHeight = static_cast<float>(face->size->metrics.height) / 64.0f;

  // In 26.6 fixed point, as FreeType takes it.
  const auto heavier = static_cast<FT_Pos>(std::lround(heavierBy * static_cast<float>(pixelSize) * 64));
  FT_Stroker stroker = nullptr;
  // If no stroker can be made, it stays null and the glyphs are still rendered, without outlines.
  if (atlas.outlinePixels > 0 && FT_Stroker_New(mHandles->library, &stroker) == 0) {
    FT_Stroker_Set(stroker, atlas.outlinePixels * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  }

  // Render every glyph (and outline) first, then pack them in rows
  // (shelves) into a bitmap as wide as about sixteen ems and as tall as the
  // rows need.
  std::vector<Rendered> rendered;
  for (int code = 32; code < 256; ++code) {
    if (code == 127) continue;  // delete
    FT_UInt index = GlyphIndex(static_cast<unsigned char>(code));
    if (index == 0) continue;
    if (stroker != nullptr && FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) == 0) {
      Embolden(face->glyph, heavier);
      RenderOutline(face->glyph, stroker, atlas.outlines[static_cast<size_t>(code)], rendered);
    }
    // Loaded a second time because the first load was emboldened in place and refused embedded
    // bitmaps; reusing it would thicken the strokes twice.
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) continue;
    const FT_GlyphSlot slot = face->glyph;
    Embolden(slot, heavier);
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) continue;
    Keep(slot->bitmap, slot->bitmap_left, slot->bitmap_top, static_cast<float>(slot->advance.x) / 64.0f,
         atlas.glyphs[static_cast<size_t>(code)], rendered);
  }
  if (stroker != nullptr) FT_Stroker_Done(stroker);

  std::vector<GlyphAtlas::Glyph*> placed;
  for (const Rendered& r : rendered) placed.push_back(r.glyph);
  // Assigns positions and sizes the bitmap, so it must wait until all widths and heights are known
  // and come before the copy.
  atlas.PackOnShelves(placed);
  for (const Rendered& r : rendered) {
    const GlyphAtlas::Glyph& g = *r.glyph;
    for (int row = 0; row < g.height; ++row) {
      std::memcpy(
          &atlas.coverage[static_cast<size_t>(g.y + row) * static_cast<size_t>(atlas.width) + static_cast<size_t>(g.x)],
          &r.pixels[static_cast<size_t>(row * g.width)], static_cast<size_t>(g.width));
    }
  }
  return atlas;
}

}  // namespace brisko
