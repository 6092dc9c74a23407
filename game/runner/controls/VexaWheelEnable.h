#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "game/runner/controls/WheelRewards.h"

namespace brisko {

class Image;
class InputManager;
class Label;
class Texture;

// The spin wheel's reward panel. Each time it opens it shows the gift won
// (ScoreManager::TempInt and TempString): coins go to the run at once, a
// power-up waits in InputManager::Got_Reward_ID for CallReward, and a data
// pack changes nothing in the game.
class VexaWheelEnable : public Component {
 public:
  InputManager* inputmanager = nullptr;
  Label* CoinLBL = nullptr;
  Label* RewardTXT = nullptr;
  Image* Reward_Image = nullptr;
  std::array<std::shared_ptr<Texture>, wheel_rewards::kCodes> RewardSprites{};

  void OnEnable() override;
};

}  // namespace brisko
