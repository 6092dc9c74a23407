#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace brisko {

class Image;
class Label;
class Texture;

// The reward panel after the wheel: the prize text and its picture.
class ARVexaWheelEnable : public Component {
 public:
  Label* RewardTXT = nullptr;
  Image* Reward_Image = nullptr;
  std::shared_ptr<Texture> RewardSprite;  // a data pack
  std::shared_ptr<Texture> BombSprite;

  // 1 a data pack, 2 bombs; anything else leaves the picture.
  void setGift(int gift);

  void OnEnable() override;
};

}  // namespace brisko
