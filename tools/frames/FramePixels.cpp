/*
 * Loads a PNG into 8-bit RGBA and measures rectangles of it. Mean, BrightnessSpread and
 * CountDifferent turn their rectangle into a pixel span with PixelsOf, then read it through At as
 * channels from 0 to 1.
 */
#include "tools/frames/FramePixels.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PngFile.h"

namespace brisko {

FramePixels FramePixels::Read(const std::filesystem::path& png) {
  FramePixels frame;
  // A failed read drops whatever was filled in and leaves a 0 x 0 frame, on which each span is
  // empty.
  if (!ReadPng(png, &frame.width, &frame.height, &frame.rgba)) frame = {};
  return frame;
}

// Coordinates outside give the nearest edge pixel. The frame must have at least one pixel, or
// there is no range to clamp to.
Color FramePixels::At(int x, int y) const {
  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Rounds outwards, so partly covered pixels count: x from 2.3 to 5.1 gives columns 2 to 5. Off the
// frame, an end may come before its start, which the loops treat as empty.
FramePixels::Span FramePixels::PixelsOf(const ScreenRect& r) const {
  return {std::max(0, static_cast<int>(r.x)), std::max(0, static_cast<int>(r.y)),
          std::min(width, static_cast<int>(std::ceil(r.xMax()))),
          std::min(height, static_cast<int>(std::ceil(r.yMax())))};
}

Color FramePixels::Mean(const ScreenRect& rect) const {
  const Span s = PixelsOf(rect);
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (int y = s.y0; y < s.y1; ++y) {
    for (int x = s.x0; x < s.x1; ++x) {
      const Color c = At(x, y);
      r += c.r;
      g += c.g;
      b += c.b;
      ++n;
    }
  }
  if (n == 0) return kClear;
  return {static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n), 1};
}

float FramePixels::BrightnessSpread(const ScreenRect& rect) const {
  const Span s = PixelsOf(rect);
  // Started the wrong way round so that the first pixel sets both; with no pixels hi stays below
  // lo and the result is 0.
  float lo = 1, hi = 0;
  for (int y = s.y0; y < s.y1; ++y) {
    for (int x = s.x0; x < s.x1; ++x) {
      const Color c = At(x, y);
      const float v = (c.r + c.g + c.b) / 3;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
  }
  return hi > lo ? hi - lo : 0;
}

int FramePixels::CountDifferent(const FramePixels& other, const ScreenRect& rect, float tolerance) const {
  const Span s = PixelsOf(rect);
  int n = 0;
  for (int y = s.y0; y < s.y1; ++y) {
    for (int x = s.x0; x < s.x1; ++x) {
      // The span comes from this frame alone; where `other` is smaller, its edge pixels stand in.
      if (ColorDistance(At(x, y), other.At(x, y)) > tolerance) ++n;
    }
  }
  return n;
}

float ColorDistance(Color a, Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

}  // namespace brisko
