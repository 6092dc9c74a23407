/*
 * Makes an atlas of a wanted size by rescaling glyphs from a baked one. ResampleAtlas picks the
 * source, scales each present glyph to a float bitmap and, where asked, grows an outline from that
 * bitmap. Sizes and bearings go straight into the new atlas's glyph entries, while the pixels wait
 * beside them in Made. The atlas is then packed as a whole and the pixels are copied to the places
 * packing gave them.
 */
#include "engine/desktop/text/AtlasResampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace brisko {

namespace {

struct Bitmap {
  int width = 0, height = 0;
  std::vector<float> pixels;  // coverage 0..1, row 0 at the top
  // Reads as empty outside the bitmap, which lets Outline sample the margin around a glyph.
  [[nodiscard]] float At(int x, int y) const {
    return (x < 0 || y < 0 || x >= width || y >= height) ? 0.0f : pixels[static_cast<size_t>(y * width + x)];
  }
};

struct Made {
  // Points into the atlas being built, so the position set by packing is seen when the pixels are
  // copied.
  GlyphAtlas::Glyph* glyph;
  Bitmap bitmap;
};

// The ladder must not be empty but may be in any order. From 16, 32 and 64, a wanted 20 gives 32
// and a wanted 100 gives 64, which is then scaled up.
const GlyphAtlas& PickSource(std::span<const GlyphAtlas> ladder, int pixelSize) {
  const GlyphAtlas* best = &ladder.front();
  for (const GlyphAtlas& a : ladder) {
    const bool aFits = a.pixelSize >= pixelSize, bestFits = best->pixelSize >= pixelSize;
    if (aFits && (!bestFits || a.pixelSize < best->pixelSize)) best = &a;
    if (!aFits && !bestFits && a.pixelSize > best->pixelSize) best = &a;
  }
  return *best;
}

// Source coverage integrated over [x0,x1) x [y0,y1) (source pixels), divided by the area.
float AreaAverage(const GlyphAtlas& source, const GlyphAtlas::Glyph& g, float x0, float x1, float y0, float y1) {
  float sum = 0;
  for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y) {
    if (y < 0 || y >= g.height) continue;
    const float wy = std::min(y1, static_cast<float>(y + 1)) - std::max(y0, static_cast<float>(y));
    for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1)); ++x) {
      if (x < 0 || x >= g.width) continue;
      const float wx = std::min(x1, static_cast<float>(x + 1)) - std::max(x0, static_cast<float>(x));
      const size_t at = static_cast<size_t>(g.y + y) * static_cast<size_t>(source.width) + static_cast<size_t>(g.x + x);
      sum += wx * wy * static_cast<float>(source.coverage[at]) / 255.0f;
    }
  }
  // The full area counts, parts beyond the glyph included, so a pixel half over solid ink gets
  // 0.5.
  return sum / ((x1 - x0) * (y1 - y0));
}

// The glyph scaled by `f`, with its bearings in the new size.
Bitmap Scale(const GlyphAtlas& source, const GlyphAtlas::Glyph& g, float f, GlyphAtlas::Glyph& out) {
  // The box is rounded outward so no ink is cut. A bearing of 3 and a width of 10 at f = 0.5 give
  // left 1 and right 7, and the first column reads source x from -1 to 1.
  const int left = static_cast<int>(std::floor(static_cast<float>(g.bearingX) * f));
  const int right = static_cast<int>(std::ceil(static_cast<float>(g.bearingX + g.width) * f));
  const int top = static_cast<int>(std::ceil(static_cast<float>(g.bearingY) * f));
  const int bottom = static_cast<int>(std::floor(static_cast<float>(g.bearingY - g.height) * f));
  Bitmap b;
  b.width = std::max(right - left, 0);
  b.height = std::max(top - bottom, 0);
  b.pixels.assign(static_cast<size_t>(b.width * b.height), 0.0f);
  for (int j = 0; j < b.height; ++j) {
    // Pen space has y up; the source rows count down from the glyph's top.
    const float y0 = static_cast<float>(g.bearingY) - static_cast<float>(top - j) / f;
    const float y1 = static_cast<float>(g.bearingY) - static_cast<float>(top - j - 1) / f;
    for (int i = 0; i < b.width; ++i) {
      const float x0 = static_cast<float>(left + i) / f - static_cast<float>(g.bearingX);
      const float x1 = static_cast<float>(left + i + 1) / f - static_cast<float>(g.bearingX);
      b.pixels[static_cast<size_t>(j * b.width + i)] = std::clamp(AreaAverage(source, g, x0, x1, y0, y1), 0.0f, 1.0f);
    }
  }
  out.present = true;
  out.bearingX = left;
  out.bearingY = top;
  out.width = b.width;
  out.height = b.height;
  out.advance = g.advance * f;
  return b;
}

// The glyph grown by `r` pixels all round: full coverage within r of its
// ink (two chamfer passes give each pixel its distance), a pixel of smooth edge.
Bitmap Outline(const Bitmap& glyph, int r) {
  Bitmap b;
  b.width = glyph.width + 2 * r;
  b.height = glyph.height + 2 * r;
  const size_t n = static_cast<size_t>(b.width * b.height);
  constexpr float kFar = 1e9f;
  std::vector<float> distance(n, kFar);
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      const float c = glyph.At(x - r, y - r);
      // A partly covered pixel's ink edge lies inside it.
      if (c > 0) distance[static_cast<size_t>(y * b.width + x)] = 0.5f - c;
    }
  }
  const auto relax = [&](int x, int y, int dx, int dy, float step) {
    const int nx = x + dx, ny = y + dy;
    if (nx < 0 || ny < 0 || nx >= b.width || ny >= b.height) return;
    float& d = distance[static_cast<size_t>(y * b.width + x)];
    d = std::min(d, distance[static_cast<size_t>(ny * b.width + nx)] + step);
  };
  constexpr float kDiagonal = 1.41421356f;
  // This pass takes distances from neighbours already visited, left and above; the one after runs
  // backwards to bring them from right and below. The loop directions matter, as a pixel builds on
  // neighbours updated before it.
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      relax(x, y, -1, 0, 1), relax(x, y, 0, -1, 1), relax(x, y, -1, -1, kDiagonal), relax(x, y, 1, -1, kDiagonal);
    }
  }
  for (int y = b.height - 1; y >= 0; --y) {
    for (int x = b.width - 1; x >= 0; --x) {
      relax(x, y, 1, 0, 1), relax(x, y, 0, 1, 1), relax(x, y, 1, 1, kDiagonal), relax(x, y, -1, 1, kDiagonal);
    }
  }
  b.pixels.resize(n);
  // With r = 2 and solid ink at -0.5, a pixel two steps away has distance 1.5 and gets 1, and one
  // three steps away has 2.5 and gets 0. From half-covered ink, at 0, two steps give 0.5.
  for (size_t i = 0; i < n; ++i) b.pixels[i] = std::clamp(static_cast<float>(r) + 0.5f - distance[i], 0.0f, 1.0f);
  return b;
}

}  // namespace

GlyphAtlas ResampleAtlas(std::span<const GlyphAtlas> ladder, int pixelSize, int outlinePixels) {
  GlyphAtlas atlas;
  if (ladder.empty()) return atlas;
  pixelSize = std::clamp(pixelSize, 4, 256);
  const GlyphAtlas& source = PickSource(ladder, pixelSize);
  const float f = static_cast<float>(pixelSize) / static_cast<float>(source.pixelSize);
  atlas.pixelSize = pixelSize;
  // At most a quarter of the size: 20 pixels allow 5.
  atlas.outlinePixels = std::clamp(outlinePixels, 0, pixelSize / 4);
  atlas.ascender = source.ascender * f;
  atlas.descender = source.descender * f;
  atlas.lineHeight = source.lineHeight * f;

  std::vector<Made> made;
  for (size_t code = 0; code < source.glyphs.size(); ++code) {
    const GlyphAtlas::Glyph& g = source.glyphs[code];
    if (!g.present) continue;
    GlyphAtlas::Glyph& out = atlas.glyphs[code];
    Bitmap scaled = Scale(source, g, f, out);
    if (atlas.outlinePixels > 0) {
      GlyphAtlas::Glyph& rim = atlas.outlines[code];
      // Copied after Scale has filled the glyph's entry, so the outline shares its advance. The
      // box then grows on all sides: with an outline of 2, bearings 1 and 5 become -1 and 7, which
      // keeps both in register from one pen position.
      rim = out;
      Bitmap grown = Outline(scaled, atlas.outlinePixels);
      rim.width = grown.width;
      rim.height = grown.height;
      rim.bearingX -= atlas.outlinePixels;
      rim.bearingY += atlas.outlinePixels;
      made.push_back({&rim, std::move(grown)});
    }
    made.push_back({&out, std::move(scaled)});
  }

  std::vector<GlyphAtlas::Glyph*> placed;
  for (Made& m : made) placed.push_back(m.glyph);
  // Has to come before the copy, which needs the positions and the atlas width set here.
  atlas.PackOnShelves(placed);
  for (const Made& m : made) {
    const GlyphAtlas::Glyph& g = *m.glyph;
    for (int y = 0; y < g.height; ++y) {
      for (int x = 0; x < g.width; ++x) {
        const float c = m.bitmap.pixels[static_cast<size_t>(y * g.width + x)];
        atlas.coverage[static_cast<size_t>(g.y + y) * static_cast<size_t>(atlas.width) + static_cast<size_t>(g.x + x)] =
            static_cast<std::uint8_t>(std::lround(c * 255.0f));
      }
    }
  }
  return atlas;
}

}  // namespace brisko
