#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/desktop/gl/GlApi.h"

namespace brisko {

class Texture;

// GL copies of the game's textures, uploaded on first use and again whenever
// a texture's generation moves on. Entries follow the texture's lifetime
// through a weak pointer, so a freed texture whose address is reused is never
// mistaken for the old one.
class GpuTextureCache {
 public:
  GpuTextureCache();
  GpuTextureCache(const GpuTextureCache&) = delete;
  GpuTextureCache& operator=(const GpuTextureCache&) = delete;
  ~GpuTextureCache();

  // The GL name for `texture`; a white 1x1 texture for none.
  GLuint Get(const std::shared_ptr<Texture>& texture);
  [[nodiscard]] GLuint white() const { return mWhite; }
  // Drops the GL copies of textures nobody holds any more.
  void CollectUnused();

 private:
  struct Entry {
    std::weak_ptr<Texture> source;
    std::uint64_t generation = 0;
    GLuint name = 0;
    int width = 0, height = 0;  // of the GL copy
  };
  void Upload(const Texture& texture, Entry& entry);

  std::unordered_map<const Texture*, Entry> mEntries;
  GLuint mWhite = 0;
};

}  // namespace brisko
