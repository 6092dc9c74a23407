/*
 * Measures regions of a captured frame and turns a measure past its limit into a sentence naming
 * the fault. Faults looks for one colour over the whole frame, then a seam, then tests each text;
 * the first two both rest on DominantColour. EmptyLandscape is a separate entry that Faults does
 * not call, so a caller runs it only on frames that should show a landscape. Regions pass through
 * FramePixels::PixelsOf, which clamps them to the frame, and each measure has its own answer for a
 * region left with no pixels. Nothing is kept between calls.
 */
#include "tools/frames/FrameChecks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace brisko::frame_checks {

namespace {

// Largest channel difference from the bin's mean that still counts as the same colour: about 7
// levels of 255.
constexpr float kSameColour = 0.03f;
// The share of a text's region taken as its light or dark end: thin strokes
// (an "II") fill little more than this.
constexpr double kEnds = 0.002;

// Undoes the sRGB curve for one channel, since luminance weights hold only for linear light; the
// curve is a straight line near black.
float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

// Relative luminance of an sRGB colour.
float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

std::string Describe(Color c) {
  char text[48];
  std::snprintf(text, sizeof text, "(%d, %d, %d)", static_cast<int>(std::lround(c.r * 255)),
                static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
  return text;
}

}  // namespace

// Two passes: the first finds the fullest colour bin and its mean, the second counts the pixels
// near that mean. Without the second, a colour lying across a bin edge would be split: 0.49 and
// 0.51 fall in bins 7 and 8 though only 0.02 apart.
Dominant DominantColour(const FramePixels& frame, const ScreenRect& region) {
  const FramePixels::Span s = frame.PixelsOf(region);
  // Each side is held at 0 on its own: a region off the frame can give two negative sides, whose
  // product would be a positive count.
  const int count = std::max(0, s.x1 - s.x0) * std::max(0, s.y1 - s.y0);
  if (count == 0) return {};
  // The fullest of 16 x 16 x 16 bins, then every pixel near that bin's mean.
  std::vector<int> bins(4096, 0);
  std::vector<std::array<double, 3>> sums(4096, {0, 0, 0});
  for (int y = s.y0; y < s.y1; ++y) {
    for (int x = s.x0; x < s.x1; ++x) {
      const Color c = frame.At(x, y);
      // A channel of 1.0 would give 16, so it joins bin 15. The colour (1, 0.5, 0) has bins 15, 8
      // and 0, index 15 * 256 + 8 * 16 + 0 = 3968.
      const auto bin = [](float v) { return std::min(15, static_cast<int>(v * 16)); };
      const int i = bin(c.r) * 256 + bin(c.g) * 16 + bin(c.b);
      ++bins[static_cast<size_t>(i)];
      sums[static_cast<size_t>(i)][0] += c.r;
      sums[static_cast<size_t>(i)][1] += c.g;
      sums[static_cast<size_t>(i)][2] += c.b;
    }
  }
  const auto fullest = static_cast<size_t>(std::max_element(bins.begin(), bins.end()) - bins.begin());
  // At least 1, as an empty region has returned already, so the divisions below hold.
  const double n = bins[fullest];
  const Color mode{static_cast<float>(sums[fullest][0] / n), static_cast<float>(sums[fullest][1] / n),
                   static_cast<float>(sums[fullest][2] / n), 1};
  int near = 0;
  for (int y = s.y0; y < s.y1; ++y) {
    for (int x = s.x0; x < s.x1; ++x) {
      if (ColorDistance(frame.At(x, y), mode) <= kSameColour) ++near;
    }
  }
  return {mode, static_cast<float>(near) / static_cast<float>(count)};
}

float Contrast(const FramePixels& frame, const ScreenRect& region) {
  const FramePixels::Span s = frame.PixelsOf(region);
  std::vector<float> luminance;
  for (int y = s.y0; y < s.y1; ++y) {
    for (int x = s.x0; x < s.x1; ++x) luminance.push_back(Luminance(frame.At(x, y)));
  }
  // The lowest ratio there is, so Faults reports a text whose rectangle lies wholly off the frame.
  if (luminance.empty()) return 1;
  // The luminance at share p of the sorted order, without a full sort. The index is cut to a whole
  // number: 101 pixels give 0 for the dark end and 99 for the light one. Each call reorders the
  // vector, which does not disturb the next.
  const auto at = [&luminance](double p) {
    const auto i = static_cast<size_t>(p * static_cast<double>(luminance.size() - 1));
    std::nth_element(luminance.begin(), luminance.begin() + static_cast<std::ptrdiff_t>(i), luminance.end());
    return luminance[i];
  };
  const float dark = at(kEnds);
  const float light = at(1 - kEnds);
  return (light + 0.05f) / (dark + 0.05f);
}

namespace {

// The first place where two flat halves of different colours meet: split
// down (or across) anywhere from a quarter to three quarters.
std::string FindSeam(const FramePixels& frame) {
  const auto w = static_cast<float>(frame.width), h = static_cast<float>(frame.height);
  // Tries 25% to 75% in steps of 5%. A seam between steps is still found because kFlatHalf leaves
  // room: one at 52% puts 2 of the right half's 50 parts in the wrong colour when split at 50%, a
  // share of 96%, and is reported as 50%.
  for (int step = 5; step <= 15; ++step) {
    const float f = static_cast<float>(step) / 20.0f;
    const std::pair<ScreenRect, ScreenRect> splits[2] = {
        {{0, 0, w * f, h}, {w * f, 0, w * (1 - f), h}},
        {{0, 0, w, h * f}, {0, h * f, w, h * (1 - f)}},
    };
    for (int across = 0; across < 2; ++across) {
      const Dominant a = DominantColour(frame, splits[across].first);
      // Most frames fail here, which spares measuring the second half.
      if (a.share < kFlatHalf) continue;
      const Dominant b = DominantColour(frame, splits[across].second);
      if (b.share < kFlatHalf || ColorDistance(a.color, b.color) < kDifferentHalves) continue;
      return std::string(across == 0 ? "a vertical" : "a horizontal") + " seam at " +
             std::to_string(std::lround(f * 100)) + "% between flat " + Describe(a.color) + " and " + Describe(b.color);
    }
  }
  return {};
}

}  // namespace

float EdgeShare(const FramePixels& frame, const ScreenRect& region, float step) {
  const FramePixels::Span s = frame.PixelsOf(region);
  int edges = 0;
  int pairs = 0;
  for (int y = s.y0; y < s.y1; ++y) {
    // Stops one short of the region's end, so a pair never reaches outside it; a region one pixel
    // wide has no pairs and a share of 0.
    for (int x = s.x0; x + 1 < s.x1; ++x) {
      ++pairs;
      if (ColorDistance(frame.At(x, y), frame.At(x + 1, y)) > step) ++edges;
    }
  }
  return pairs == 0 ? 0 : static_cast<float>(edges) / static_cast<float>(pairs);
}

std::string EmptyLandscape(const FramePixels& frame) {
  const auto w = static_cast<float>(frame.width), h = static_cast<float>(frame.height);
  // The limits count from the top but rows run from the bottom up, so the band starts at 1 - 0.48.
  // In a frame 1000 high it covers y 520 to 720, which is rows 280 to 480 from the top.
  const ScreenRect band{0, h * (1 - kLandscapeBottom), w, h * (kLandscapeBottom - kLandscapeTop)};
  const float share = EdgeShare(frame, band, kEdgeStep);
  if (share >= kLandscapeEdges) return {};
  char figure[16];
  std::snprintf(figure, sizeof figure, "%.2f", share * 100);
  return std::string("no landscape above the horizon (edges in ") + figure + "% of its band)";
}

std::vector<std::string> Faults(const FramePixels& frame, const std::vector<Text>& texts, bool interfaceOnly,
                                const std::vector<ScreenRect>& overTexts) {
  std::vector<std::string> faults;
  const Dominant overall = DominantColour(frame, frame.Whole());
  // Only this check is waived for an interface screen; seams and texts are still judged.
  if (overall.share > kMostOfTheFrame && !interfaceOnly) {
    faults.push_back("one colour " + Describe(overall.color) + " covers " +
                     std::to_string(std::lround(overall.share * 100)) + "% of the frame");
  }
  if (std::string seam = FindSeam(frame); !seam.empty()) faults.push_back(std::move(seam));
  for (const Text& text : texts) {
    const float contrast = Contrast(frame, text.rect);
    if (contrast < kLegibleContrast) {
      char ratio[16];
      std::snprintf(ratio, sizeof ratio, "%.1f", contrast);
      faults.push_back(text.name + " does not stand out from behind it (contrast " + ratio + ":1)");
    }
    for (const ScreenRect& over : overTexts) {
      // Strict comparisons: rectangles that merely share an edge do not overlap. Each overlapping
      // pair adds its own fault.
      if (text.rect.x < over.xMax() && over.x < text.rect.xMax() && text.rect.y < over.yMax() &&
          over.y < text.rect.yMax()) {
        faults.push_back(text.name + " is under what turns over the screen");
      }
    }
  }
  return faults;
}

}  // namespace brisko::frame_checks
