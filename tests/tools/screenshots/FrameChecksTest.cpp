// The screenshot checks on made-up frames: each broken look is found, and a
// frame with a busy picture and readable text passes.
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "tools/frames/FrameChecks.h"

namespace brisko {
namespace {

using frame_checks::Faults;
using frame_checks::Text;

// A 320 x 240 frame painted pixel by pixel (x, y from the bottom left).
FramePixels Paint(const std::function<Color(int, int)>& colour) {
  FramePixels f;
  f.width = 320;
  f.height = 240;
  f.rgba.resize(320 * 240 * 4);
  for (int y = 0; y < f.height; ++y) {
    for (int x = 0; x < f.width; ++x) {
      const Color c = colour(x, y);
      std::uint8_t* p = &f.rgba[(static_cast<size_t>(y) * 320 + static_cast<size_t>(x)) * 4];
      p[0] = static_cast<std::uint8_t>(c.r * 255);
      p[1] = static_cast<std::uint8_t>(c.g * 255);
      p[2] = static_cast<std::uint8_t>(c.b * 255);
      p[3] = 255;
    }
  }
  return f;
}

// A landscape-like picture: a gradient sky over a banded ground with a road.
Color Scenery(int x, int y) {
  if (y > 120) return {0.4f + y / 1200.0f, 0.6f, 0.9f, 1};
  const float band = ((x / 7 + y / 5) % 3) * 0.1f;
  return {0.2f + band, 0.35f + band, 0.2f, 1};
}

const ScreenRect kScore{120, 190, 80, 30};
// White digits' strokes in the score's rectangle, with a dark rim or not.
Color WithScore(int x, int y, bool rimmed, Color behind) {
  const bool inRect = kScore.Contains({static_cast<float>(x), static_cast<float>(y)});
  const int column = x - 130;
  const bool stroke = inRect && column >= 0 && column < 60 && column % 12 < 3 && y > 195 && y < 215;
  const bool rim = inRect && column >= -2 && column < 62 && column % 12 >= 10 && y > 193 && y < 217;
  if (stroke) return kWhite;
  if (rimmed && rim) return {0.05f, 0.05f, 0.05f, 1};
  return inRect ? behind : Scenery(x, y);
}

TEST(FrameChecksTest, AGoodFramePasses) {
  const FramePixels frame = Paint([](int x, int y) { return WithScore(x, y, true, Scenery(x, y)); });
  EXPECT_TRUE(Faults(frame, {{"score", kScore}}).empty());
}

TEST(FrameChecksTest, ASpinnerOverATextIsFoundAndOneBesideItIsNot) {
  const FramePixels frame = Paint([](int x, int y) { return WithScore(x, y, true, Scenery(x, y)); });
  const ScreenRect over{180, 180, 40, 40};    // reaches into the score's right end
  const ScreenRect beside{200, 180, 40, 40};  // its left edge on the score's right edge
  const auto faults = Faults(frame, {{"score", kScore}}, false, {over});
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0], "score is under what turns over the screen");
  EXPECT_TRUE(Faults(frame, {{"score", kScore}}, false, {beside}).empty());
}

TEST(FrameChecksTest, EachBrokenLookIsFound) {
  const Color paleSky{0.95f, 0.9f, 0.75f, 1};
  struct Case {
    const char* name;
    std::function<Color(int, int)> paint;
    const char* fault;  // a word of the fault's description
  };
  const Case cases[] = {
      {"a black screen", [](int, int) { return kBlack; }, "one colour"},
      {"a sky with a small road",
       [](int x, int y) {
         return x > 150 && x < 170 && y < 60 ? kWhite : Color{0.3f, 0.5f, 0.9f, 1};
       },
       "one colour"},
      {"olive left, dark blue right",
       [](int x, int) {
         return x < 128 ? Color{0.6f, 0.62f, 0.5f, 1} : Color{0.05f, 0.1f, 0.3f, 1};
       },
       "vertical seam"},
      {"flat sky over flat sea",
       [](int, int y) {
         return y > 100 ? Color{0.8f, 0.8f, 0.9f, 1} : kBlack;
       },
       "horizontal seam"},
      {"white text on a pale sky", [paleSky](int x, int y) { return WithScore(x, y, false, paleSky); }, "score"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> faults = Faults(Paint(c.paint), {{"score", kScore}});
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
  }
  // The same text with its rim reads on the same sky.
  EXPECT_TRUE(
      Faults(Paint([paleSky](int x, int y) { return WithScore(x, y, true, paleSky); }), {{"score", kScore}}).empty());
}


// The landscape's band: rows from kLandscapeTop to kLandscapeBottom of the
// frame's height, counted from the top (the frame's rows go bottom up).
struct Band {
  int y0, y1;
};
Band LandscapeBand(int height) {
  const auto h = static_cast<float>(height);
  return {static_cast<int>(h * (1 - frame_checks::kLandscapeBottom)),
          static_cast<int>(std::ceil(h * (1 - frame_checks::kLandscapeTop)))};
}

TEST(FrameChecksTest, ALandscapeAboveTheHorizonIsFoundAndItsAbsenceReported) {
  const Color mist{0.55f, 0.6f, 0.62f, 1};
  struct Case {
    const char* name;
    std::function<Color(int, int)> paint;
    bool empty;
  };
  const Case cases[] = {
      {"sky fading into mist",
       [](int, int y) {
         return Color{0.5f, 0.6f, 0.7f + y / 2400.0f, 1};
       },
       true},
      {"mist with two thin posts", [mist](int x, int) { return x == 60 || x == 250 ? kBlack : mist; }, true},
      {"faceted hills against the mist",
       [mist](int x, int y) {
         const int ridge = 130 + (x * 7 % 40);
         return y < ridge ? Color{0.2f + (x / 9 % 3) * 0.1f, 0.45f, 0.25f, 1} : mist;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string fault = frame_checks::EmptyLandscape(Paint(c.paint));
    EXPECT_EQ(fault.empty(), !c.empty) << fault;
  }
}

TEST(FrameChecksTest, TheLandscapeNeedsItsShareOfEdgesExactly) {
  // Lone dark pixels in the band's rows on a flat mist: each one inside a
  // row makes two edges, one at a row's first pixel makes one.
  const Band band = LandscapeBand(240);
  const int pairs = (band.y1 - band.y0) * (320 - 1);
  const int needed = static_cast<int>(std::ceil(frame_checks::kLandscapeEdges * static_cast<float>(pairs)));
  const auto withEdges = [&](int edges) {
    std::set<std::pair<int, int>> dark;
    if (edges % 2 == 1) dark.insert({0, band.y0});
    for (int y = band.y0 + 1; y < band.y1 && static_cast<int>(dark.size()) * 2 < edges; ++y) {
      for (int x = 4; x < 316 && static_cast<int>(dark.size()) * 2 < edges; x += 8) dark.insert({x, y});
    }
    return Paint([dark](int x, int y) { return dark.contains({x, y}) ? kBlack : Color{0.6f, 0.6f, 0.65f, 1}; });
  };
  const FramePixels justEnough = withEdges(needed);
  EXPECT_FLOAT_EQ(frame_checks::EdgeShare(justEnough,
                                          {0, static_cast<float>(band.y0), 320, static_cast<float>(band.y1 - band.y0)},
                                          frame_checks::kEdgeStep),
                  static_cast<float>(needed) / static_cast<float>(pairs));
  EXPECT_EQ(frame_checks::EmptyLandscape(justEnough), "");
  EXPECT_NE(frame_checks::EmptyLandscape(withEdges(needed - 1)), "");
}

}  // namespace
}  // namespace brisko
