#pragma once

#include <cstdint>
#include <list>

#include "engine/desktop/gl/GlApi.h"
#include "engine/desktop/text/GlyphAtlas.h"

namespace brisko {

class FontFile;

// Glyph atlases on the GPU, one per font, pixel size and outline width,
// built when a label first needs them. The least recently used are dropped beyond a few, so a
// text growing through many sizes does not pile up textures.
class TextAtlasCache {
 public:
  // Atlases are rendered at most this big; larger text scales the glyphs up.
  static constexpr int kMaxPixelSize = 128;
  static constexpr size_t kMaxAtlases = 24;

  struct Entry {
    const FontFile* font = nullptr;
    int pixelSize = 0;
    int outlinePixels = 0;
    GlyphAtlas atlas;
    GLuint texture = 0;
  };

  TextAtlasCache() = default;
  TextAtlasCache(const TextAtlasCache&) = delete;
  TextAtlasCache& operator=(const TextAtlasCache&) = delete;
  ~TextAtlasCache();

  const Entry& Get(const FontFile& font, int pixelSize, int outlinePixels = 0);

 private:
  std::list<Entry> mEntries;  // most recently used first
};

}  // namespace brisko
