/*
 * Keeps glyph atlases and their textures in a list ordered by last use. Get finds one there, or
 * has the font render it and uploads the result. A GL context must be current, at destruction too.
 */
#include "engine/desktop/gl/TextAtlasCache.h"

#include <algorithm>

#include "engine/desktop/text/FontFile.h"

namespace brisko {

TextAtlasCache::~TextAtlasCache() {
  for (Entry& e : mEntries) glDeleteTextures(1, &e.texture);
}

const TextAtlasCache::Entry& TextAtlasCache::Get(const FontFile& font, int pixelSize, int outlinePixels) {
  // Clamped before the search, so requests for 200 and 300 pixels share the 128 entry.
  pixelSize = std::clamp(pixelSize, 4, kMaxPixelSize);
  outlinePixels = std::max(outlinePixels, 0);
  for (auto it = mEntries.begin(); it != mEntries.end(); ++it) {
    if (it->font == &font && it->pixelSize == pixelSize && it->outlinePixels == outlinePixels) {
      mEntries.splice(mEntries.begin(), mEntries, it);
      return mEntries.front();
    }
  }
  // Eviction deletes a texture, so a reference from an earlier Get may end here.
  if (mEntries.size() >= kMaxAtlases) {
    glDeleteTextures(1, &mEntries.back().texture);
    mEntries.pop_back();
  }
  Entry& e = mEntries.emplace_front();
  e.font = &font;
  e.pixelSize = pixelSize;
  e.outlinePixels = outlinePixels;
  e.atlas = font.BuildAtlas(pixelSize, outlinePixels);
  glGenTextures(1, &e.texture);
  glBindTexture(GL_TEXTURE_2D, e.texture);
  // Rows are packed bytes; at the default alignment of 4, a 130-wide row would be read as 132.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (e.atlas.width > 0 && e.atlas.height > 0) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, e.atlas.width, e.atlas.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 e.atlas.coverage.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return e;
}

}  // namespace brisko
