// The interface's icons are drawn once a process, each a sign on a clear
// ground: something drawn in the middle, the corners left clear, and no
// two alike. The shape distances they are drawn from are negative inside.
#include <array>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "game/common/kit/Icons.h"
#include "game/common/kit/ShapeDistance.h"

namespace brisko {
namespace {

// Pairs a label for failure messages with the function that returns the icon.
struct Drawn {
  const char* name;
  std::shared_ptr<Texture> (*make)();
};

// The test below walks this table, so an icon is checked for sharing, clear corners and likeness
// to the others once it has a row here.
constexpr Drawn kIcons[] = {
    {"Coin", Icons::Coin},     {"Diamond", Icons::Diamond},
    {"Life", Icons::Life},     {"DrawPoints", Icons::DrawPoints},
    {"Data", Icons::Data},     {"Settings", Icons::Settings},
    {"Magnet", Icons::Magnet}, {"Shield", Icons::Shield},
    {"Boost", Icons::Boost},   {"Emblem", Icons::Emblem},
    {"Play", Icons::Play},     {"Trophy", Icons::Trophy},
    {"Day", Icons::Day},       {"Profile", Icons::Profile},
    {"Marker", Icons::Marker}, {"Target", Icons::Target},
};

// The share of a picture's pixels that are mostly opaque.
float Covered(const Texture& t) {
  int covered = 0;
  for (int y = 0; y < t.height(); ++y) {
    for (int x = 0; x < t.width(); ++x) covered += t.GetPixel(x, y).a > 0.5f ? 1 : 0;
  }
  // Both counts are cast before dividing, since integer division would give 0 for any picture not
  // fully covered.
  return static_cast<float>(covered) / static_cast<float>(t.width() * t.height());
}

TEST(Icons, EachIsMadeOnceAndIsASignOnAClearGround) {
  // Holds the raw pixels of the icons seen so far. insert() reports false for a picture already in
  // the set, which is how two icons that look alike are caught.
  std::set<std::vector<std::uint8_t>> pictures;
  for (const Drawn& icon : kIcons) {
    SCOPED_TRACE(icon.name);
    const std::shared_ptr<Texture> picture = icon.make();
    ASSERT_NE(picture, nullptr);
    // Compares the pointers, not the pixels: a second call has to hand back the same texture
    // object.
    EXPECT_EQ(icon.make(), picture) << "drawn again instead of shared";
    const int w = picture->width(), h = picture->height();
    for (const auto [x, y] : {std::array{0, 0}, std::array{w - 1, 0}, std::array{0, h - 1}, std::array{w - 1, h - 1}}) {
      EXPECT_EQ(picture->GetPixel(x, y).a, 0) << "corner " << x << "," << y;
    }
    const float covered = Covered(*picture);
    // The bounds rule out an almost empty picture and an almost solid one. At 100 by 100 pixels,
    // more than 2000 and fewer than 8500 must be mostly opaque.
    EXPECT_GT(covered, 0.2f);
    EXPECT_LT(covered, 0.85f);
    EXPECT_TRUE(pictures.insert(picture->pixels()).second) << "the same picture as another icon";
  }
}

TEST(ShapeDistance, IsNegativeInsideZeroOnTheEdgeAndTheDistanceOutside) {
  using namespace shape_distance;
  // A right triangle with legs of 2 along the axes. From (0.5, 0.5) the legs are 0.5 away and the
  // long side about 0.71, so the nearest edge gives -0.5.
  const std::array<Vector2, 3> triangle{{{0, 0}, {2, 0}, {0, 2}}};
  struct Case {
    const char* what;
    float distance;
    float expected;
  };
  // The box's third argument is its half size: from x = 2, a half width of 1 leaves a distance of
  // 1. With radius 0.5 the corner's arc is centred on (0.5, 0.5), so the point (1, 1) is sqrt(0.5)
  // - 0.5, about 0.21, outside. Beyond a segment's end, the distance is to that end point.
  const Case cases[] = {
      {"circle centre", Circle({1, 1}, {1, 1}, 0.5f), -0.5f},
      {"circle edge", Circle({1.5f, 1}, {1, 1}, 0.5f), 0},
      {"circle outside", Circle({3, 1}, {1, 1}, 0.5f), 1.5f},
      {"box inside", RoundBox({0, 0}, {0, 0}, {1, 0.5f}, 0), -0.5f},
      {"box beside", RoundBox({2, 0}, {0, 0}, {1, 0.5f}, 0), 1},
      {"rounded box corner", RoundBox({1, 1}, {0, 0}, {1, 1}, 0.5f), std::sqrt(0.5f) - 0.5f},
      {"segment end", Segment({-1, 0}, {0, 0}, {1, 0}), 1},
      {"segment middle", Segment({0.5f, 2}, {0, 0}, {1, 0}), 2},
      {"triangle inside", Polygon({0.5f, 0.5f}, triangle), -0.5f},
      {"triangle outside", Polygon({-1, 0.5f}, triangle), 1},
      {"triangle corner", Polygon({2, 0}, triangle), 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.distance, c.expected, 1e-5f) << c.what;
}

}  // namespace
}  // namespace brisko
