/*
 * Stores a picture as 8-bit RGBA and converts to and from float colours at its edges. SetPixel and
 * Fill leave the generation alone, so a batch of edits can end in one Apply().
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace brisko {

namespace {
// Clamping first keeps the cast in range; rounding takes 0.5 to 127.5 and then 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); }
}  // namespace

// Sizes below 1 become 1, and the buffer is sized from the clamped members, which are declared
// before it.
Texture::Texture(std::string name, int width, int height, Color fill)
    : mName(std::move(name)),
      mWidth(std::max(width, 1)),
      mHeight(std::max(height, 1)),
      mPixels(static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight) * 4) {
  Fill(fill);
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return kClear;
  // With a width of 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(mWidth) + static_cast<size_t>(x)) * 4;
  return {mPixels[i] / 255.0f, mPixels[i + 1] / 255.0f, mPixels[i + 2] / 255.0f, mPixels[i + 3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return;
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(mWidth) + static_cast<size_t>(x)) * 4;
  mPixels[i] = ToByte(color.r);
  mPixels[i + 1] = ToByte(color.g);
  mPixels[i + 2] = ToByte(color.b);
  mPixels[i + 3] = ToByte(color.a);
}

void Texture::Fill(Color color) {
  const std::uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  for (size_t i = 0; i < mPixels.size(); i += 4)
    std::copy(rgba, rgba + 4, mPixels.begin() + static_cast<std::ptrdiff_t>(i));
}

// Created on the first call and then shared, so a change to its pixels shows for every holder.
std::shared_ptr<Texture> Texture::White() {
  static const std::shared_ptr<Texture> white = std::make_shared<Texture>("white", 1, 1, kWhite);
  return white;
}

}  // namespace brisko
