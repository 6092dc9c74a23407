#pragma once

namespace brisko {

class AudioManager;
class ButtonEffect;
class CountDown;
class GameObject;
class Goal;
class Image;
class InputManager;
class Label;
class LerpMover;
class Scene;
class TuteManager;

// The runner scene's interface: the score and coin labels, power bars, the
// countdown, the notification, the pause and game-over panels and their
// buttons, each bound to its handler.
struct RunnerInterface {
  Label* score = nullptr;
  Label* coins = nullptr;
  Label* multiplier = nullptr;
  Image* magnetBar = nullptr;
  Image* boostBar = nullptr;
  Image* shieldBar = nullptr;
  ButtonEffect* pauseEffect = nullptr;
  CountDown* countDown = nullptr;
  Goal* goal = nullptr;
  GameObject* tutorial = nullptr;
  GameObject* pausePanel = nullptr;
  GameObject* gameOverPanel = nullptr;
  GameObject* gameOverRevivePanel = nullptr;
  GameObject* gameOverTemp = nullptr;
  GameObject* wheel = nullptr;
  GameObject* wheelPanel = nullptr;

  [[nodiscard]] static RunnerInterface Build(Scene& scene, InputManager& input, LerpMover& lerp, AudioManager& audio);
};

}  // namespace brisko
