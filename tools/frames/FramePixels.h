#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"

namespace brisko {

// A captured frame, rows from the bottom up like screen coordinates, with
// the tolerant region measures the window tests and the screenshot checks make.
struct FramePixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  static FramePixels Read(const std::filesystem::path& png);

  [[nodiscard]] Color At(int x, int y) const;
  // The pixels a rectangle covers, clamped to the frame: columns x0..x1-1, rows y0..y1-1.
  struct Span {
    int x0, y0, x1, y1;
  };
  [[nodiscard]] Span PixelsOf(const ScreenRect& rect) const;
  // The mean colour of a rectangle (clamped to the frame).
  [[nodiscard]] Color Mean(const ScreenRect& rect) const;
  // The spread of brightness in a rectangle: near 0 for a flat colour.
  [[nodiscard]] float BrightnessSpread(const ScreenRect& rect) const;
  // How many pixels of a rectangle differ from `other`'s by more than `tolerance` (0..1) in a channel.
  [[nodiscard]] int CountDifferent(const FramePixels& other, const ScreenRect& rect, float tolerance) const;
  [[nodiscard]] ScreenRect Whole() const { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }
};

// Distance between two colours, the largest channel difference (0..1).
[[nodiscard]] float ColorDistance(Color a, Color b);

}  // namespace brisko
