#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/UiInputModule.h"

namespace brisko {

class LerpMover;
class InputManager;
class Scene;

// The real runner scene in review mode, driven a frame (one fixed step) at
// a time, with the first finger fed through Input like a player's.
class RunnerSceneFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Step(int frames = 1);
  // Steps until the countdown has started the run and the ramp is over.
  void StartRun();
  // Finger down, `moves` moved frames of `delta` pixels each, finger up.
  void Swipe(Vector2 delta, int moves = 3);
  void TouchDown();
  void TouchMove(Vector2 delta);
  void TouchUp();

  [[nodiscard]] Scene& scene();
  [[nodiscard]] LerpMover& lerp();
  [[nodiscard]] InputManager& input();

  Engine mEngine;
  UiInputModule mInput;
  Vector2 mFinger{540, 900};
};

}  // namespace brisko
