#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/desktop/text/GlyphAtlas.h"

namespace brisko {

// One TrueType font file read through FreeType. Text is 8-bit: byte b is
// looked up as code point b in the font's character map, so the legacy
// 8-bit Sinhala and Tamil fonts (which put their letters on Latin-1 codes,
// often through a symbol map) work with the same texts unchanged. A byte
// from 0x80 to 0x9F the font lacks there is looked up at its Windows-1252
// code point.
class FontFile {
 public:
  // Nullptr and a reason in `error` when the file is missing or not a font.
  static std::unique_ptr<FontFile> Open(const std::filesystem::path& path, std::string* error);

  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;
  ~FontFile();

  [[nodiscard]] const std::string& familyName() const { return mFamily; }
  // Strokes drawn this much heavier, in ems (FreeType's emboldening, half
  // on each side; advances unchanged), for a face too thin to read small.
  float heavierBy = 0;
  // Renders the 256 byte glyphs at `pixelSize` (the em height in pixels),
  // and with `outlinePixels` their outlines that far out (FreeType's
  // stroker; a glyph without an outline, from a bitmap font, gets none).
  [[nodiscard]] GlyphAtlas BuildAtlas(int pixelSize, int outlinePixels = 0) const;

 private:
  struct Handles;
  explicit FontFile(std::unique_ptr<Handles> handles);
  [[nodiscard]] unsigned GlyphIndex(unsigned char byte) const;

  std::unique_ptr<Handles> mHandles;
  std::string mFamily;
  bool mSymbolMap = false;
};

}  // namespace brisko
