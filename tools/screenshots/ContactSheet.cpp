#include "tools/screenshots/ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace brisko {

namespace {

constexpr int kGap = 12;
constexpr std::uint8_t kSheet[4] = {24, 24, 28, 255};

struct Placed {
  const FramePixels* picture;
  int x, y, width;  // y: the row's top, counted from the sheet's top
};

// Averages the source pixels under destination pixel (dx, dy) of a `width`
// by `height` copy, rows bottom-up in both.
void AreaAverage(const FramePixels& from, int width, int height, int dx, int dy, std::uint8_t out[4]) {
  const double sx = static_cast<double>(from.width) / width, sy = static_cast<double>(from.height) / height;
  const int x0 = static_cast<int>(dx * sx), x1 = std::max(x0 + 1, static_cast<int>((dx + 1) * sx));
  const int y0 = static_cast<int>(dy * sy), y1 = std::max(y0 + 1, static_cast<int>((dy + 1) * sy));
  double sum[3] = {0, 0, 0};
  int n = 0;
  for (int y = y0; y < std::min(y1, from.height); ++y) {
    for (int x = x0; x < std::min(x1, from.width); ++x) {
      const std::uint8_t* p =
          &from.rgba[(static_cast<size_t>(y) * static_cast<size_t>(from.width) + static_cast<size_t>(x)) * 4];
      for (int c = 0; c < 3; ++c) sum[c] += p[c];
      ++n;
    }
  }
  for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(std::lround(n > 0 ? sum[c] / n : 0));
  out[3] = 255;
}

}  // namespace

FramePixels ComposeContactSheet(const std::vector<FramePixels>& pictures, int height, int maxWidth) {
  // Place the pictures in rows, top to bottom.
  std::vector<Placed> placed;
  int x = kGap, y = kGap, sheetWidth = 0;
  for (const FramePixels& picture : pictures) {
    if (picture.width <= 0 || picture.height <= 0) continue;
    const int width =
        std::max(1, static_cast<int>(std::lround(static_cast<double>(picture.width) * height / picture.height)));
    if (x > kGap && x + width + kGap > maxWidth) {
      x = kGap;
      y += height + kGap;
    }
    placed.push_back({&picture, x, y, width});
    x += width + kGap;
    sheetWidth = std::max(sheetWidth, x);
  }
  FramePixels sheet;
  if (placed.empty()) return sheet;
  sheet.width = sheetWidth;
  sheet.height = y + height + kGap;
  sheet.rgba.resize(static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height) * 4);
  for (size_t i = 0; i < sheet.rgba.size(); i += 4)
    std::copy(kSheet, kSheet + 4, sheet.rgba.begin() + static_cast<std::ptrdiff_t>(i));
  for (const Placed& p : placed) {
    // The sheet's rows run bottom-up too: a picture's top row is at sheet row
    // height - 1 - p.y.
    const int bottom = sheet.height - p.y - height;
    for (int dy = 0; dy < height; ++dy) {
      for (int dx = 0; dx < p.width; ++dx) {
        std::uint8_t* out = &sheet.rgba[(static_cast<size_t>(bottom + dy) * static_cast<size_t>(sheet.width) +
                                         static_cast<size_t>(p.x + dx)) *
                                        4];
        AreaAverage(*p.picture, p.width, height, dx, dy, out);
      }
    }
  }
  return sheet;
}

}  // namespace brisko
