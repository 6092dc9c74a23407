#pragma once

#include <memory>

namespace brisko {

class Texture;

// The marker game's generated pictures.
struct ArPictures {
  // The AR wheel: ten sectors of 36 degrees; under the pointer at the top
  // after the wheel turned 18 degrees a data pack, 90 bombs, 270 nothing.
  [[nodiscard]] static std::shared_ptr<Texture> Wheel();
  // The pointer over the wheel's top.
  [[nodiscard]] static std::shared_ptr<Texture> WheelPointer();
  // The prizes: a data pack (signal bars) and bombs.
  [[nodiscard]] static std::shared_ptr<Texture> DataPack();
  [[nodiscard]] static std::shared_ptr<Texture> Bombs();
  // Button signs: change lane, throw a bomb, turn the board, go back.
  [[nodiscard]] static std::shared_ptr<Texture> LaneSign();
  [[nodiscard]] static std::shared_ptr<Texture> BombSign();
  [[nodiscard]] static std::shared_ptr<Texture> TurnSign();
  [[nodiscard]] static std::shared_ptr<Texture> BackSign();
  // The scrolling ground: cross stripes, the lane line along the middle.
  [[nodiscard]] static std::shared_ptr<Texture> Ground();
  [[nodiscard]] static std::shared_ptr<Texture> SideRoad();
};

}  // namespace brisko
