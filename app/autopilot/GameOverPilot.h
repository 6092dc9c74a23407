#pragma once

#include <cstdint>

#include "app/autopilot/TouchScript.h"

namespace brisko {

class GameObject;
class InputManager;
class LerpMover;
class Scene;

// The autopilot's choice at game over in an online run: a stored life while
// one is left, else a coin revive while the coins and the revive limit
// allow, else the score button, which ends the play session. It taps the
// buttons as a finger would, once each is up and pressable, and never while
// a call it started is still under way.
class GameOverPilot {
 public:
  explicit GameOverPilot(Scene& scene);

  // Queues this frame's touches, if game over is on screen; whether it did.
  bool Frame(std::int64_t frame, TouchScript* record);
  // It has asked to leave the run.
  [[nodiscard]] bool leaving() const { return mLeaving; }

 private:
  [[nodiscard]] GameObject* Choose() const;
  [[nodiscard]] bool Busy() const;
  void Queue(std::int64_t frame, TouchScript::Kind kind, GameObject& button, TouchScript* record);

  LerpMover* mLerp = nullptr;
  InputManager* mInput = nullptr;
  GameObject* mStoredLife = nullptr;
  GameObject* mCoins = nullptr;
  GameObject* mScore = nullptr;
  GameObject* mScoreFromStored = nullptr;
  GameObject* mErrorClose = nullptr;
  GameObject* mTapped = nullptr;  // a finger is down on this button
  bool mLeaving = false;
};

}  // namespace brisko
