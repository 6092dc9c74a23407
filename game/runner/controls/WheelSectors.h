#pragma once

#include <array>
#include <cmath>

#include "game/runner/controls/GiftIDs.h"

namespace brisko {

// Where the spin wheel comes to rest, shared by the wheel's motion and its
// artwork so that the picture under the pointer is the gift given.
//
// From its rest orientation the wheel turns `limit` full-speed steps of 36
// degrees, then slows over 50 steps (36 degrees x 24.5 more), so it stops
// 36 x limit + 162 degrees (mod 360) from rest: the middle of one of ten
// 36-degree sectors. Sector 0 is the one under the pointer at rest; the
// wheel turns clockwise, so sector n lies n x 36 degrees anticlockwise of
// the pointer at rest.
namespace wheel_sectors {

// What a sector shows.
enum class Prize { kData, kCoins, kNoGift, kBoost, kShield, kMagnet };

inline constexpr int kSectors = 10;
inline constexpr int kSectorDegrees = 36;
inline constexpr int kSlowDownDegrees = 882;  // 36 x (50 - 25.5)

inline constexpr std::array<Prize, kSectors> kArtwork{
    Prize::kData,  Prize::kData,  Prize::kCoins,  Prize::kNoGift, Prize::kNoGift,
    Prize::kBoost, Prize::kBoost, Prize::kShield, Prize::kMagnet, Prize::kMagnet,
};

// The stop angle from rest, in whole degrees 0..359, after `limit` full-speed steps.
[[nodiscard]] constexpr int StopDegrees(int limit) { return (kSectorDegrees * limit + kSlowDownDegrees) % 360; }

// The sector under the pointer when the wheel has turned `degrees` from rest.
[[nodiscard]] inline int SectorAt(float degrees) {
  float turned = std::fmod(degrees, 360.0f);
  if (turned < 0) turned += 360.0f;
  const int sector = static_cast<int>(turned / kSectorDegrees);
  return sector < kSectors ? sector : 0;
}

[[nodiscard]] constexpr Prize PrizeAfter(int limit) { return kArtwork[StopDegrees(limit) / kSectorDegrees]; }

// The full-speed steps that end on a gift's sectors: `count` choices from `first`.
struct LimitChoice {
  int first;
  int count;
};
[[nodiscard]] constexpr LimitChoice LimitsFor(GiftIDs gift) {
  switch (gift) {
    case GiftIDs::DATA: return {6, 2};
    case GiftIDs::MAGNET: return {4, 2};
    case GiftIDs::SHIELD: return {3, 1};
    case GiftIDs::COINS: return {8, 1};
    case GiftIDs::BOOST: return {1, 2};
  }
  return {9, 2};
}
// No gift at all.
inline constexpr LimitChoice kNoGiftLimits{9, 2};

[[nodiscard]] constexpr Prize PrizeOf(GiftIDs gift) {
  switch (gift) {
    case GiftIDs::DATA: return Prize::kData;
    case GiftIDs::MAGNET: return Prize::kMagnet;
    case GiftIDs::SHIELD: return Prize::kShield;
    case GiftIDs::COINS: return Prize::kCoins;
    case GiftIDs::BOOST: return Prize::kBoost;
  }
  return Prize::kNoGift;
}

[[nodiscard]] constexpr bool ChoiceEndsOn(LimitChoice choice, Prize prize) {
  for (int limit = choice.first; limit < choice.first + choice.count; ++limit) {
    if (PrizeAfter(limit) != prize) return false;
  }
  return true;
}

[[nodiscard]] constexpr bool EveryChoiceEndsOnItsGift() {
  for (GiftIDs gift : {GiftIDs::DATA, GiftIDs::MAGNET, GiftIDs::SHIELD, GiftIDs::COINS, GiftIDs::BOOST}) {
    if (!ChoiceEndsOn(LimitsFor(gift), PrizeOf(gift))) return false;
  }
  return ChoiceEndsOn(kNoGiftLimits, Prize::kNoGift);
}
static_assert(EveryChoiceEndsOnItsGift(), "the wheel's artwork must put each gift where its stops end");

}  // namespace wheel_sectors
}  // namespace brisko
