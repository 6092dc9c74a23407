/*
 * Opens a font through FreeType and turns its 8-bit characters into one packed coverage bitmap
 * with metrics. Open settles which character map is active, GlyphIndex searches it, and BuildAtlas
 * asks GlyphIndex for each byte it renders. BuildAtlas is const but changes the size and glyph
 * slot of the shared face, so two calls on one FontFile must not overlap.
 */
#include "frontend/text/FontFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "frontend/text/Windows1252.h"

namespace brisko {

// The face belongs to the library and has to go first. Null checks let a half-finished Open clean
// up through the same destructor.
struct FontFile::Handles {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Handles() {
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

FontFile::FontFile(std::unique_ptr<Handles> handles) : mHandles(std::move(handles)) {}
// Defined here because unique_ptr needs the complete Handles type to delete it.
FontFile::~FontFile() = default;

// Returns null on failure and then fills in error, which may itself be null.
std::unique_ptr<FontFile> FontFile::Open(const std::filesystem::path& path, std::string* error) {
  auto handles = std::make_unique<Handles>();
  if (FT_Init_FreeType(&handles->library) != 0) {
    if (error) *error = "FreeType could not start";
    return nullptr;
  }
  // Index 0 takes the first face of a file that holds several.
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
  std::unique_ptr<FontFile> font(new FontFile(std::move(handles)));
  font->mSymbolMap = symbol;
  font->mFamily = face->family_name != nullptr ? face->family_name : path.filename().string();
  return font;
}

// Returns 0 when no lookup finds a glyph. In a symbol font, byte 0x41 is tried at 0xF041 and then
// at 0x41.
unsigned FontFile::GlyphIndex(unsigned char byte) const {
  FT_Face face = mHandles->face;
  if (mSymbolMap) {
    if (FT_UInt index = FT_Get_Char_Index(face, 0xF000u + byte); index != 0) return index;
  }
  if (FT_UInt index = FT_Get_Char_Index(face, byte); index != 0) return index;
  // Bytes 0x80-0x9F are controls in Latin-1; fonts keep glyphs for them at
  // their Windows-1252 code points instead (TSCII's 0x91-0x98 among them).
  const char32_t windows = Windows1252CodePoint(byte);
  return windows != 0 ? FT_Get_Char_Index(face, windows) : 0;
}

GlyphAtlas FontFile::BuildAtlas(int pixelSize) const {
  GlyphAtlas atlas;
  pixelSize = std::clamp(pixelSize, 4, 256);
  atlas.pixelSize = pixelSize;
  FT_Face face = mHandles->face;
  // On failure the caller gets an atlas without glyphs or bitmap.
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return atlas;
  // FreeType gives these metrics in 1/64 pixel: 1152 means 18 pixels.
  atlas.ascender = static_cast<float>(face->size->metrics.ascender) / 64.0f;
  atlas.descender = static_cast<float>(face->size->metrics.descender) / 64.0f;
  atlas.lineHeight = static_cast<float>(face->size->metrics.height) / 64.0f;

  // Render every glyph first, then pack them in rows (shelves) into a
  // bitmap as wide as about sixteen ems and as tall as the rows need.
  struct Rendered {
    int code;
    std::vector<unsigned char> pixels;
  };
  std::vector<Rendered> rendered;
  for (int code = 32; code < 256; ++code) {
    if (code == 127) continue;  // delete
    FT_UInt index = GlyphIndex(static_cast<unsigned char>(code));
    // A byte without a usable glyph is skipped and not marked present. A space is kept even with
    // an empty bitmap, because its advance matters.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphAtlas::Glyph& g = atlas.glyphs[static_cast<size_t>(code)];
    g.present = true;
    g.width = static_cast<int>(bitmap.width);
    g.height = static_cast<int>(bitmap.rows);
    g.bearingX = slot->bitmap_left;
    g.bearingY = slot->bitmap_top;
    g.advance = static_cast<float>(slot->advance.x) / 64.0f;
    Rendered& r = rendered.emplace_back(Rendered{code, {}});
    // The pixels are copied because the next FT_Load_Glyph reuses the slot.
    r.pixels.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.height));
    for (int row = 0; row < g.height; ++row) {
      // Rows are copied singly since the pitch may include padding beyond the width; the copy is
      // tightly packed.
      std::memcpy(&r.pixels[static_cast<size_t>(row * g.width)], bitmap.buffer + row * bitmap.pitch,
                  static_cast<size_t>(g.width));
    }
  }
  atlas.width = pixelSize * 16;
  int penX = 1, penY = 1, shelf = 0;
  for (const Rendered& r : rendered) {
    GlyphAtlas::Glyph& g = atlas.glyphs[static_cast<size_t>(r.code)];
    // One blank pixel is kept on the right: in a 320 wide atlas at penX 310, width 9 still fits
    // and width 10 starts a new shelf.
    if (penX + g.width + 1 > atlas.width) {
      penX = 1;
      // A shelf 14 high at y = 1 puts the next at 16, leaving one blank row.
      penY += shelf + 1;
      shelf = 0;
    }
    g.x = penX;
    g.y = penY;
    penX += g.width + 1;
    shelf = std::max(shelf, g.height);
  }
  // The height is known only after packing. Without glyphs it is 2, so the bitmap is never empty.
  atlas.height = penY + shelf + 1;
  // Zeros keep the gaps blank, so filtering at a glyph's edge doesn't pick up its neighbour.
  atlas.coverage.assign(static_cast<size_t>(atlas.width) * static_cast<size_t>(atlas.height), 0);
  for (const Rendered& r : rendered) {
    const GlyphAtlas::Glyph& g = atlas.glyphs[static_cast<size_t>(r.code)];
    for (int row = 0; row < g.height; ++row) {
      // The atlas steps by its own width: a glyph at (1, 16) in a 320 wide atlas starts at 16 *
      // 320 + 1 = 5121.
      std::memcpy(&atlas.coverage[static_cast<size_t>(g.y + row) * static_cast<size_t>(atlas.width) +
                                  static_cast<size_t>(g.x)],
                  &r.pixels[static_cast<size_t>(row * g.width)], static_cast<size_t>(g.width));
    }
  }
  return atlas;
}

}  // namespace brisko
