#pragma once

#include <memory>

namespace brisko {

class Texture;

// Pictures the interface shows beside or instead of words, drawn in code
// once a process (the first call; later calls share it) in one style: a
// coloured sign lit from above with a dark rim, readable on the dark panels
// and over the moving picture alike. Pause is the exception: white bars on
// a dark disc, as it sits over the track.
struct Icons {
  // Two upright bars.
  [[nodiscard]] static std::shared_ptr<Texture> Pause();
  // The game's money and what it counts.
  [[nodiscard]] static std::shared_ptr<Texture> Coin();
  [[nodiscard]] static std::shared_ptr<Texture> Diamond();
  [[nodiscard]] static std::shared_ptr<Texture> Life();
  [[nodiscard]] static std::shared_ptr<Texture> DrawPoints();
  // A phone's signal bars: the data packages won and bought.
  [[nodiscard]] static std::shared_ptr<Texture> Data();
  // A gear.
  [[nodiscard]] static std::shared_ptr<Texture> Settings();
  // The power-ups.
  [[nodiscard]] static std::shared_ptr<Texture> Magnet();
  [[nodiscard]] static std::shared_ptr<Texture> Shield();
  [[nodiscard]] static std::shared_ptr<Texture> Boost();
  // The title's emblem, shown above the game's name: a road running to a
  // coin rising over the horizon, on a gold-rimmed badge.
  [[nodiscard]] static std::shared_ptr<Texture> Emblem();
};

}  // namespace brisko
