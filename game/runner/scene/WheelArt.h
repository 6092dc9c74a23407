#pragma once

#include <array>
#include <memory>

#include "engine/core/Math.h"
#include "game/runner/controls/WheelRewards.h"
#include "game/runner/controls/WheelSectors.h"

namespace brisko {

class Texture;

// The spin wheel's pictures, drawn once when first asked for. The disc puts
// each gift on the sectors where the wheel stops for it (WheelSectors.h):
// sector n, n x 36 degrees anticlockwise of the pointer at rest, shows
// wheel_sectors::kArtwork[n] in its colour and sign.
struct WheelArt {
  [[nodiscard]] static std::shared_ptr<Texture> Disc();
  // The ground colour of a prize's sectors (the first of two alternating shades).
  [[nodiscard]] static Color SectorColour(wheel_sectors::Prize prize);
  // Points down at the disc's top edge.
  [[nodiscard]] static std::shared_ptr<Texture> Pointer();
  [[nodiscard]] static std::shared_ptr<Texture> Key();
  [[nodiscard]] static std::shared_ptr<Texture> Lock();
  // A finger that shows where to drag.
  [[nodiscard]] static std::shared_ptr<Texture> Hand();
  // The reward panel's picture of each reward code.
  [[nodiscard]] static const std::array<std::shared_ptr<Texture>, wheel_rewards::kCodes>& RewardPictures();
  // Paints every piece now (each is painted once a process), in the order a
  // scene build asks for them, so a thread can paint them ahead of it.
  static void PaintAll();
};

}  // namespace brisko
