/*
 * Paints the marker game's textures pixel by pixel, with row 0 at the bottom. The wheel, its
 * pointer, the prize discs and the button signs go through Painted, which hands a small painter
 * each pixel's centre and a colour to change; the ground and the side road fill their textures in
 * loops of their own. The wheel and the prize discs share Of and SignAt, so a prize looks the same
 * in its sector and on its disc.
 */
#include "game/ar/marker/scene/ArPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Texture.h"
#include "game/ar/marker/ARWheel.h"

namespace brisko {

namespace {

constexpr Color kDataBlue{0.15f, 0.45f, 0.9f, 1};
constexpr Color kBombRed{0.85f, 0.22f, 0.15f, 1};
constexpr Color kNothingGrey{0.5f, 0.52f, 0.58f, 1};
constexpr Color kRim{0.98f, 0.8f, 0.2f, 1};
constexpr Color kInk{0.08f, 0.08f, 0.1f, 1};
constexpr Color kDisc{0.1f, 0.15f, 0.25f, 0.8f};

enum class Prize { kData, kBombs, kNothing };

// Sector k is centred 36k degrees round from +x (y up); the wheel turns
// anticlockwise, so after turning by a the pointer at 90 degrees shows the
// sector at 90 - a: 72 (k = 2) after 18, 0 (k = 0) after 90, 180 (k = 5)
// after 270.
constexpr Prize kSectors[10] = {Prize::kBombs,   Prize::kNothing, Prize::kData,    Prize::kNothing, Prize::kBombs,
                                Prize::kNothing, Prize::kData,    Prize::kNothing, Prize::kBombs,   Prize::kData};

// The sector under the pointer when the wheel rests at `degrees`.
constexpr Prize ShownAt(float degrees) {
  // The angle is brought up to 0 or more, then rounded to the nearest sector centre. A turn of 270
  // gives -180, then 180, and 180 / 36 + 0.5 = 5.5 is sector 5. The % 10 wraps the last half
  // sector: 350 gives 10, which is sector 0.
  float at = 90 - degrees;
  while (at < 0) at += 360;
  return kSectors[static_cast<int>(at / 36 + 0.5f) % 10];
}
// The build fails here if the sector table and the wheel's rest angles stop agreeing, so change
// them together.
static_assert(ShownAt(ARWheel::RestDegrees(ARWheel::kDataPackExtraSteps)) == Prize::kData);
static_assert(ShownAt(ARWheel::RestDegrees(ARWheel::kBombsExtraSteps)) == Prize::kBombs);
static_assert(ShownAt(ARWheel::RestDegrees(ARWheel::kNothingExtraSteps)) == Prize::kNothing);

Color Of(Prize p) {
  switch (p) {
    case Prize::kData: return kDataBlue;
    case Prize::kBombs: return kBombRed;
    case Prize::kNothing: return kNothingGrey;
  }
  return kNothingGrey;
}

float Distance(float x, float y, float cx, float cy) { return std::hypot(x - cx, y - cy); }

// A small sign at (cx, cy), `r` its half size: signal bars, a bomb or a cross.
bool SignAt(Prize p, float x, float y, float cx, float cy, float r, Color& out) {
  const float dx = x - cx, dy = y - cy;
  // Pixels outside the square are turned away first, which also cuts off the bars' feet and the
  // ends of the cross. `out` is set only when the result is true.
  if (std::abs(dx) > r || std::abs(dy) > r) return false;
  switch (p) {
    case Prize::kData: {
      // Three bars rising to the right.
      for (int bar = 0; bar < 3; ++bar) {
        // With r = 10 the bars start at -10, -3 and 4, are 4.5 wide and reach up to -3.8, 2.4 and
        // 8.6.
        const float left = -r + static_cast<float>(bar) * r * 0.7f;
        const float top = -r + (static_cast<float>(bar) + 1) * r * 0.62f;
        if (dx >= left && dx < left + r * 0.45f && dy <= top) {
          out = kWhite;
          return true;
        }
      }
      return false;
    }
    case Prize::kBombs:
      if (std::hypot(dx, dy + r * 0.15f) < r * 0.75f) {
        out = std::hypot(dx + r * 0.25f, dy - r * 0.05f) < r * 0.18f ? kWhite : kInk;
        return true;
      }
      // The fuse starts at 0.5r, below the edge of the body there, so no gap shows. The body is
      // tested first and covers the overlap.
      if (dx > r * 0.1f && dx < r * 0.3f && dy > r * 0.5f) {
        out = kRim;  // the fuse
        return true;
      }
      return false;
    case Prize::kNothing:
      // Near either diagonal |dx| and |dy| are almost equal, so one test draws both strokes.
      if (std::abs(std::abs(dx) - std::abs(dy)) < r * 0.22f) {
        out = kWhite;
        return true;
      }
      return false;
  }
  return false;
}

std::shared_ptr<Texture> Painted(const char* name, int size, Color background,
                                 const auto& paint /* (x, y, Color&) -> void */) {
  auto texture = std::make_shared<Texture>(name, size, size, background);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Color c = background;
      // The half moves the sample to the pixel's centre. A painter that returns early leaves the
      // background.
      paint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, c);
      texture->SetPixel(x, y, c);
    }
  }
  texture->Apply();
  return texture;
}

// A dark disc with a sign of its own, for round buttons.
std::shared_ptr<Texture> ButtonSign(const char* name, const auto& sign /* (dx, dy) -> bool, -1..1 */) {
  constexpr int kSize = 96;
  return Painted(name, kSize, kClear, [&](float x, float y, Color& c) {
    // Maps pixel centres to about -0.99..0.99, so a sign's shape does not depend on kSize.
    const float dx = (x - kSize / 2.0f) / (kSize / 2.0f), dy = (y - kSize / 2.0f) / (kSize / 2.0f);
    if (std::hypot(dx, dy) > 1) return;
    c = sign(dx, dy) ? kWhite : kDisc;
  });
}

}  // namespace

std::shared_ptr<Texture> ArPictures::Wheel() {
  constexpr int kSize = 512;
  constexpr float kC = kSize / 2.0f;
  constexpr float kR = kSize / 2.0f - 2;
  return Painted("ArWheel", kSize, kClear, [](float x, float y, Color& c) {
    const float r = Distance(x, y, kC, kC);
    if (r > kR) return;
    if (r > kR * 0.93f || r < kR * 0.1f) {
      c = kRim;
      return;
    }
    float degrees = std::atan2(y - kC, x - kC) * 180.0f / std::numbers::pi_v<float>;
    if (degrees < 0) degrees += 360;
    // Sectors are centred on multiples of 36, hence the added half sector of 18: 350 gives 368 /
    // 36, so 10, and wraps to sector 0. The numbering has to match ShownAt.
    const int k = static_cast<int>(std::floor((degrees + 18.0f) / 36.0f)) % 10;
    // The remainder measures the short way round: 350 in sector 0 is 10 degrees off centre, not
    // 350.
    const float offCentre = std::abs(std::remainder(degrees - 36.0f * static_cast<float>(k), 360.0f));
    if (offCentre > 17.2f) {
      c = kWhite;  // the line between sectors
      return;
    }
    c = Of(kSectors[k]);
    const float angle = 36.0f * static_cast<float>(k) * std::numbers::pi_v<float> / 180.0f;
    // Signs sit at 0.62 of the radius and stand upright in the picture; they are not turned with
    // their sector.
    Color sign;
    if (SignAt(kSectors[k], x, y, kC + kR * 0.62f * std::cos(angle), kC + kR * 0.62f * std::sin(angle), kR * 0.13f,
               sign)) {
      c = sign;
    }
  });
}

std::shared_ptr<Texture> ArPictures::WheelPointer() {
  constexpr int kSize = 64;
  return Painted("ArWheelPointer", kSize, kClear, [](float x, float y, Color& c) {
    // A triangle pointing down.
    const float half = (y / kSize) * kSize * 0.45f;
    // The half width grows from 0 at the bottom to about 28 at the top. The outer 4 pixels are
    // ink, so the tip, where it is under 4, is all ink.
    if (std::abs(x - kSize / 2.0f) <= half) c = std::abs(x - kSize / 2.0f) > half - 4 ? kInk : kRim;
  });
}

namespace {
// A prize's disc in its sector's colour with its sign.
std::shared_ptr<Texture> PrizeDisc(const char* name, Prize prize) {
  constexpr int kSize = 128;
  return Painted(name, kSize, kClear, [prize](float x, float y, Color& c) {
    if (Distance(x, y, kSize / 2.0f, kSize / 2.0f) > kSize / 2.0f - 1) return;
    c = Of(prize);
    Color sign;
    if (SignAt(prize, x, y, kSize / 2.0f, kSize / 2.0f, kSize * 0.3f, sign)) c = sign;
  });
}
}  // namespace

std::shared_ptr<Texture> ArPictures::DataPack() { return PrizeDisc("ArDataPack", Prize::kData); }

std::shared_ptr<Texture> ArPictures::Bombs() { return PrizeDisc("ArBombs", Prize::kBombs); }

std::shared_ptr<Texture> ArPictures::LaneSign() {
  // Two arrows, up and down: from one lane to the other.
  return ButtonSign("ArLaneSign", [](float dx, float dy) {
    const float ax = std::abs(dx + 0.25f), bx = std::abs(dx - 0.25f);
    const bool up = ax < 0.1f && dy > -0.5f && dy < 0.3f;
    // The head narrows from a half width of 0.28 at dy = 0.2 to nothing at 0.55. The other arrow
    // is the same upside down.
    const bool upHead = dy >= 0.2f && dy < 0.55f && std::abs(dx + 0.25f) < (0.55f - dy) * 0.8f;
    const bool down = bx < 0.1f && dy < 0.5f && dy > -0.3f;
    const bool downHead = dy <= -0.2f && dy > -0.55f && std::abs(dx - 0.25f) < (0.55f + dy) * 0.8f;
    return up || upHead || down || downHead;
  });
}

std::shared_ptr<Texture> ArPictures::BombSign() {
  return ButtonSign("ArBombSign", [](float dx, float dy) {
    return std::hypot(dx, dy + 0.1f) < 0.4f || (dx > 0.1f && dx < 0.22f && dy > 0.25f && dy < 0.6f);
  });
}

std::shared_ptr<Texture> ArPictures::TurnSign() {
  // A three-quarter ring with an arrowhead.
  return ButtonSign("ArTurnSign", [](float dx, float dy) {
    const float r = std::hypot(dx, dy);
    const bool ring = r > 0.35f && r < 0.52f && !(dx > 0 && dy > 0);
    // The head sits on the ring's upper open end and points right, with its tip at (0.3, 0.44), so
    // the arrow reads clockwise.
    const bool head = dx > -0.05f && dx < 0.3f && dy > 0.2f && dy < 0.7f && (dy - 0.44f) < (0.3f - dx) &&
                      (0.44f - dy) < (0.3f - dx);
    return ring || head;
  });
}

std::shared_ptr<Texture> ArPictures::BackSign() {
  return ButtonSign("ArBackSign", [](float dx, float dy) {
    const bool shaft = dy > -0.09f && dy < 0.09f && dx > -0.35f && dx < 0.5f;
    const bool head = dx > -0.55f && dx < -0.1f && std::abs(dy) < (dx + 0.55f) * 1.1f;
    return shaft || head;
  });
}

std::shared_ptr<Texture> ArPictures::Ground() {
  // u runs along the board, v across it; eight stripes a piece.
  constexpr int kSize = 128;
  auto texture = std::make_shared<Texture>("ArGround", kSize, kSize, kWhite);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Light and dark bands of 8 pixels repeat every 16 and the lane dashes every 8. Both divide
      // 128, so pieces laid end to end join without a break in the pattern.
      const bool stripe = (x / 8) % 2 == 0;
      const bool laneLine = std::abs(y - kSize / 2) < 2 && (x / 4) % 2 == 0;
      const bool edge = y < 5 || y >= kSize - 5;
      Color c = stripe ? Color{0.36f, 0.38f, 0.44f, 1} : Color{0.3f, 0.32f, 0.37f, 1};
      if (laneLine) c = {0.95f, 0.95f, 0.9f, 1};
      if (edge) c = {0.95f, 0.7f, 0.15f, 1};
      texture->SetPixel(x, y, c);
    }
  }
  texture->Apply();
  return texture;
}

std::shared_ptr<Texture> ArPictures::SideRoad() {
  constexpr int kSize = 64;
  auto texture = std::make_shared<Texture>("ArSideRoad", kSize, kSize, kWhite);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // The dashes run along y here, while the ground's lane line runs along x. Their period of 16
      // divides 64, so the picture can repeat.
      const bool dash = std::abs(x - kSize / 2) < 2 && (y / 8) % 2 == 0;
      texture->SetPixel(x, y, dash ? Color{0.95f, 0.95f, 0.9f, 1} : Color{0.22f, 0.23f, 0.26f, 1});
    }
  }
  texture->Apply();
  return texture;
}

}  // namespace brisko
