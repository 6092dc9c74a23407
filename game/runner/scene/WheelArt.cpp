#include "game/runner/scene/WheelArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/render/Texture.h"

namespace brisko {

namespace {

using wheel_sectors::Prize;

constexpr float kPi = 3.14159265f;
constexpr Color kGold{0.98f, 0.78f, 0.18f, 1};
constexpr Color kDarkGold{0.7f, 0.48f, 0.08f, 1};
constexpr Color kIconWhite{1, 1, 1, 1};

Color Shade(Color c, float by) {
  return {std::clamp(c.r + by, 0.0f, 1.0f), std::clamp(c.g + by, 0.0f, 1.0f), std::clamp(c.b + by, 0.0f, 1.0f), c.a};
}

// A sign drawn in a square of side 2 about its centre (u right, v up), or
// nothing where the point is outside it.
using Sign = std::function<std::optional<Color>(float u, float v)>;

std::optional<Color> DataSign(float u, float v) {
  // Four bars rising to the right, as a phone shows its signal.
  for (int bar = 0; bar < 4; ++bar) {
    const float left = -0.8f + 0.42f * static_cast<float>(bar);
    const float top = -0.45f + 0.4f * static_cast<float>(bar);
    if (u >= left && u <= left + 0.3f && v >= -0.75f && v <= top) return kIconWhite;
  }
  return std::nullopt;
}

std::optional<Color> CoinSign(float u, float v) {
  const float r = std::hypot(u, v);
  if (r > 0.8f) return std::nullopt;
  if (r > 0.68f) return kDarkGold;
  if (r > 0.5f) return kGold;
  if (r > 0.42f) return kDarkGold;
  return kGold;
}

std::optional<Color> NoGiftSign(float u, float v) {
  // A cross.
  const float a = std::abs(u - v) / std::sqrt(2.0f);
  const float b = std::abs(u + v) / std::sqrt(2.0f);
  if (std::hypot(u, v) > 0.75f) return std::nullopt;
  if (a < 0.13f || b < 0.13f) return Color{0.85f, 0.85f, 0.9f, 1};
  return std::nullopt;
}

std::optional<Color> BoostSign(float u, float v) {
  // Two chevrons pointing up: ahead, fast.
  for (const float tip : {0.8f, 0.15f}) {
    const float below = tip - v;  // how far under the chevron's tip
    const float edge = below - std::abs(u) * 0.9f;
    if (std::abs(u) <= 0.75f && edge >= 0 && edge <= 0.35f) return kIconWhite;
  }
  return std::nullopt;
}

std::optional<Color> ShieldSign(float u, float v) {
  if (v > 0.8f || v < -0.9f) return std::nullopt;
  const float half = v >= 0 ? 0.7f : 0.7f * std::sqrt(std::max(0.0f, 1 - (v / 0.9f) * (v / 0.9f)));
  if (std::abs(u) > half) return std::nullopt;
  if (std::abs(u) > half - 0.14f || v > 0.66f) return kIconWhite;
  return Color{0.55f, 0.85f, 1.0f, 1};
}

std::optional<Color> MagnetSign(float u, float v) {
  // A horseshoe, open upwards, with white poles.
  const Color red{0.9f, 0.12f, 0.12f, 1};
  if (v <= 0) {
    const float r = std::hypot(u, v);
    return r >= 0.35f && r <= 0.78f ? std::optional<Color>(red) : std::nullopt;
  }
  const float side = std::abs(u);
  if (side < 0.35f || side > 0.78f || v > 0.78f) return std::nullopt;
  return v > 0.48f ? kIconWhite : red;
}

Sign SignOf(Prize prize) {
  switch (prize) {
    case Prize::kData: return DataSign;
    case Prize::kCoins: return CoinSign;
    case Prize::kNoGift: return NoGiftSign;
    case Prize::kBoost: return BoostSign;
    case Prize::kShield: return ShieldSign;
    case Prize::kMagnet: return MagnetSign;
  }
  return NoGiftSign;
}

Prize PrizeOfCode(int code) {
  if (code == wheel_rewards::kData) return Prize::kData;
  if (code == wheel_rewards::kMagnet) return Prize::kMagnet;
  if (code == wheel_rewards::kShield) return Prize::kShield;
  if (code == wheel_rewards::kBoost) return Prize::kBoost;
  return Prize::kCoins;
}

// Draws a picture by asking `at` for the colour of each point (x, y in
// pixels from the bottom-left), four samples a pixel so edges are smooth.
std::shared_ptr<Texture> Paint(const char* name, int width, int height,
                               const std::function<std::optional<Color>(float x, float y)>& at) {
  auto texture = std::make_shared<Texture>(name, width, height, kClear);
  constexpr float kOffsets[2] = {0.25f, 0.75f};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Color sum = kClear;
      for (float dy : kOffsets) {
        for (float dx : kOffsets) {
          if (const auto c = at(static_cast<float>(x) + dx, static_cast<float>(y) + dy)) {
            sum.r += c->r * c->a;
            sum.g += c->g * c->a;
            sum.b += c->b * c->a;
            sum.a += c->a;
          }
        }
      }
      if (sum.a <= 0) continue;
      texture->SetPixel(x, y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 4});
    }
  }
  texture->Apply();
  return texture;
}

std::shared_ptr<Texture> MakeDisc() {
  constexpr int kSize = 512;
  constexpr float kCentre = kSize / 2.0f;
  constexpr float kRadius = kSize / 2.0f - 2;
  return Paint("WheelDisc", kSize, kSize, [](float x, float y) -> std::optional<Color> {
    const float dx = x - kCentre;
    const float dy = y - kCentre;
    const float r = std::hypot(dx, dy);
    if (r > kRadius) return std::nullopt;
    // The rim, with a lamp between each pair of sectors.
    if (r > kRadius * 0.92f) {
      const float turn = std::atan2(-dx, dy) * 180 / kPi + 360;
      const float fromLamp = std::fmod(turn, 36.0f);
      const float lampR = kRadius * 0.96f;
      const float lampAngle = std::min(fromLamp, 36 - fromLamp) * kPi / 180 * lampR;
      if (std::hypot(lampAngle, r - lampR) < kRadius * 0.025f) return Color{1, 1, 0.85f, 1};
      return kDarkGold;
    }
    // The hub.
    if (r < kRadius * 0.12f) return r < kRadius * 0.1f ? kGold : kDarkGold;
    // Anticlockwise from the top, as the wheel turns clockwise past the pointer.
    float turn = std::atan2(-dx, dy) * 180 / kPi;
    if (turn < 0) turn += 360;
    const int sector = wheel_sectors::SectorAt(turn);
    const float fromEdge = std::min(std::fmod(turn, 36.0f), 36 - std::fmod(turn, 36.0f)) * kPi / 180 * r;
    if (fromEdge < 2.5f) return kIconWhite;
    const Prize prize = wheel_sectors::kArtwork[static_cast<size_t>(sector)];
    // The sign stands upright when its sector is under the pointer.
    const float middle = (static_cast<float>(sector) * 36 + 18) * kPi / 180;
    const Vector2 outward(-std::sin(middle), std::cos(middle));
    const Vector2 across(std::cos(middle), std::sin(middle));
    const Vector2 fromSign = Vector2(dx, dy) - outward * (kRadius * 0.66f);
    const float signRadius = kRadius * 0.17f;
    if (const auto sign =
            SignOf(prize)(glm::dot(fromSign, across) / signRadius, glm::dot(fromSign, outward) / signRadius)) {
      return sign;
    }
    return Shade(WheelArt::SectorColour(prize), sector % 2 == 0 ? 0.0f : -0.07f);
  });
}

}  // namespace

Color WheelArt::SectorColour(Prize prize) {
  switch (prize) {
    case Prize::kData: return {0.12f, 0.42f, 0.85f, 1};
    case Prize::kCoins: return {0.55f, 0.22f, 0.7f, 1};
    case Prize::kNoGift: return {0.32f, 0.32f, 0.38f, 1};
    case Prize::kBoost: return {0.16f, 0.62f, 0.26f, 1};
    case Prize::kShield: return {0.05f, 0.55f, 0.6f, 1};
    case Prize::kMagnet: return {0.92f, 0.55f, 0.12f, 1};
  }
  return kWhite;
}

std::shared_ptr<Texture> WheelArt::Disc() {
  static const std::shared_ptr<Texture> disc = MakeDisc();
  return disc;
}

std::shared_ptr<Texture> WheelArt::Pointer() {
  static const std::shared_ptr<Texture> pointer =
      Paint("WheelPointer", 96, 120, [](float x, float y) -> std::optional<Color> {
        // A triangle with its tip at the bottom middle.
        const float half = 44 * (y - 4) / 112;  // half-width at this height
        const float side = std::abs(x - 48);
        if (y < 4 || y > 116 || side > half) return std::nullopt;
        return side > half - 7 || y > 108 ? kIconWhite : Color{0.85f, 0.1f, 0.15f, 1};
      });
  return pointer;
}

std::shared_ptr<Texture> WheelArt::Key() {
  static const std::shared_ptr<Texture> key = Paint("WheelKey", 256, 128, [](float x, float y) -> std::optional<Color> {
    // A bow on the left, a shaft to the right and two bits hanging from it.
    const float r = std::hypot(x - 56, y - 64);
    if (r <= 48) return r < 22 ? std::nullopt : std::optional<Color>(r > 40 ? kDarkGold : kGold);
    const bool shaft = x >= 96 && x <= 244 && std::abs(y - 64) <= 12;
    const bool bits = y >= 24 && y < 64 && ((x >= 188 && x <= 206) || (x >= 220 && x <= 244));
    if (shaft || bits) return std::abs(y - 64) > 9 && shaft ? kDarkGold : kGold;
    return std::nullopt;
  });
  return key;
}

std::shared_ptr<Texture> WheelArt::Lock() {
  static const std::shared_ptr<Texture> lock = Paint("WheelLock", 160, 200, [](float x, float y) -> std::optional<Color> {
    const Color steel{0.75f, 0.78f, 0.82f, 1};
    const Color body{0.85f, 0.62f, 0.15f, 1};
    // The shackle: a half ring above the body.
    if (y > 110) {
      const float r = std::hypot(x - 80, y - 120);
      if (r >= 34 && r <= 52 && y >= 110) return steel;
      return std::nullopt;
    }
    if (x < 12 || x > 148 || y < 6) return std::nullopt;
    // The keyhole: a round top and a slot below it.
    if (std::hypot(x - 80, y - 66) < 14 || (std::abs(x - 80) < 6 && y > 30 && y < 66))
      return Color{0.15f, 0.1f, 0.05f, 1};
    return x < 20 || x > 140 || y < 14 || y > 102 ? kDarkGold : body;
  });
  return lock;
}

std::shared_ptr<Texture> WheelArt::Hand() {
  static const std::shared_ptr<Texture> hand = Paint("WheelHand", 128, 128, [](float x, float y) -> std::optional<Color> {
    // A raised finger over a rounded palm, outlined so it shows on any ground.
    const auto inside = [](float px, float py, float grow) {
      const bool finger = std::abs(px - 52) <= 13 + grow && py >= 50 - grow && py <= 112 + grow;
      const bool tip = std::hypot(px - 52, py - 112) <= 13 + grow;
      const bool palm = std::hypot((px - 68) / 1.15f, py - 38) <= 34 + grow;
      return finger || tip || palm;
    };
    if (inside(x, y, 0)) return Color{1, 0.9f, 0.78f, 1};
    if (inside(x, y, 4)) return Color{0.2f, 0.15f, 0.1f, 1};
    return std::nullopt;
  });
  return hand;
}

const std::array<std::shared_ptr<Texture>, wheel_rewards::kCodes>& WheelArt::RewardPictures() {
  static const std::array<std::shared_ptr<Texture>, wheel_rewards::kCodes> pictures = [] {
    std::array<std::shared_ptr<Texture>, wheel_rewards::kCodes> made;
    for (int code = 0; code < wheel_rewards::kCodes; ++code) {
      const Prize prize = PrizeOfCode(code);
      // The bigger a coin gift, the more coins it shows.
      const int coins = prize == Prize::kCoins ? 5 - code : 1;
      made[static_cast<size_t>(code)] =
          Paint("WheelReward", 256, 256, [prize, coins](float x, float y) -> std::optional<Color> {
            const float u = (x - 128) / 100;
            const float v = (y - 128) / 100;
            if (coins > 1) {
              // A row of coins, the first in front.
              for (int i = 0; i < coins; ++i) {
                const float offset = (static_cast<float>(i) - (coins - 1) / 2.0f) * 0.45f;
                if (const auto c = CoinSign((u - offset) * 2.2f, v * 2.2f)) return c;
              }
            } else if (const auto sign = SignOf(prize)(u, v)) {
              return sign;
            }
            return std::hypot(u, v) <= 1.22f ? std::optional<Color>(WheelArt::SectorColour(prize)) : std::nullopt;
          });
    }
    return made;
  }();
  return pictures;
}

void WheelArt::PaintAll() {
  (void)Lock();
  (void)Key();
  (void)Hand();
  (void)RewardPictures();
  (void)Disc();
  (void)Pointer();
}

}  // namespace brisko
