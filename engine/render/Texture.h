#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace brisko {

// An RGBA8 picture, rows from the bottom up. Code that changes the pixels
// calls Apply(), which bumps `generation` so a GPU back end knows to upload
// it again.
class Texture {
 public:
  Texture(std::string name, int width, int height, Color fill = kWhite);

  [[nodiscard]] const std::string& name() const { return mName; }
  [[nodiscard]] int width() const { return mWidth; }
  [[nodiscard]] int height() const { return mHeight; }
  [[nodiscard]] const std::vector<std::uint8_t>& pixels() const { return mPixels; }
  [[nodiscard]] std::uint64_t generation() const { return mGeneration; }

  [[nodiscard]] Color GetPixel(int x, int y) const;
  // Out-of-range coordinates are ignored.
  void SetPixel(int x, int y, Color color);
  void Fill(Color color);
  // All pixels at once, RGBA rows bottom-up, for pictures made elsewhere
  // (a camera frame); call Apply() after.
  [[nodiscard]] std::span<std::uint8_t> WritablePixels() { return mPixels; }
  void Apply() { ++mGeneration; }

  // Repeat or clamp when sampled outside 0..1.
  bool repeat = true;
  // Nearest-pixel sampling (atlases of flat colour cells) instead of linear.
  bool pointFilter = false;
  // Replaced about every frame (a camera picture): a GPU back end updates
  // its copy in place and makes no mipmaps.
  bool streamed = false;

  // A shared 1x1 white texture, for materials that only want a colour.
  [[nodiscard]] static std::shared_ptr<Texture> White();

 private:
  std::string mName;
  int mWidth;
  int mHeight;
  std::vector<std::uint8_t> mPixels;
  std::uint64_t mGeneration = 1;
};

}  // namespace brisko
