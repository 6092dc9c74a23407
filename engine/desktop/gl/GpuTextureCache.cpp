/*
 * Turns a texture into a GL name, uploading only when its generation differs from the entry's. Get
 * answers a missing or empty texture with the white one, so callers can draw plain colours along
 * the same path. An upload leaves its own texture bound to the active unit, so callers bind what
 * they need after their last Get.
 */
#include "engine/desktop/gl/GpuTextureCache.h"

#include "engine/render/Texture.h"

namespace brisko {

GpuTextureCache::GpuTextureCache() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &mWhite);
  glBindTexture(GL_TEXTURE_2D, mWhite);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter wants mipmaps, and with only one level the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GpuTextureCache::~GpuTextureCache() {
  for (auto& [key, entry] : mEntries) glDeleteTextures(1, &entry.name);
  glDeleteTextures(1, &mWhite);
}

GLuint GpuTextureCache::Get(const std::shared_ptr<Texture>& texture) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return mWhite;
  Entry& entry = mEntries[texture.get()];
  if (entry.source.lock() != texture) {
    entry.source = texture;
    entry.generation = 0;
    // The size is cleared too: otherwise a new streamed texture of equal size would take the short
    // path in Upload and inherit the old one's wrap and filters.
    entry.width = entry.height = 0;
  }
  if (entry.generation != texture->generation()) Upload(*texture, entry);
  return entry.name;
}

void GpuTextureCache::Upload(const Texture& texture, Entry& entry) {
  if (entry.name == 0) glGenTextures(1, &entry.name);
  glBindTexture(GL_TEXTURE_2D, entry.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Compared before the entry takes the new size, or it would always be true.
  const bool sameSize = entry.width == texture.width() && entry.height == texture.height();
  entry.generation = texture.generation();
  entry.width = texture.width();
  entry.height = texture.height();
  // Rows are stored bottom-up, which is GL's own order: row 0 is v = 0.
  if (texture.streamed && sameSize) {
    // A new frame of the same picture: the storage stays, the pixels move in.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.pixels().data());
    // Wrap and filters stay as the last full upload set them.
    return;
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.pixels().data());
  const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (texture.pointFilter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  } else if (texture.streamed) {
    // No mipmaps here: the short path above replaces level 0 alone and would leave smaller levels
    // stale.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  } else {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  }
}

void GpuTextureCache::CollectUnused() {
  for (auto it = mEntries.begin(); it != mEntries.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.name);
      it = mEntries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace brisko
