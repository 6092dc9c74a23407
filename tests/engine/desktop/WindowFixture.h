#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/desktop/WindowSession.h"
#include "tools/frames/FramePixels.h"

namespace brisko::testing {

// A real window (SDL's offscreen driver in CI) playing one scene built by
// the test, with frames captured through the game's own screen capture.
class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens a window of the given size and loads `builder` as scene 0.
  // Fails the test (and returns false) when no window can be had.
  bool Open(SceneManager::Builder builder, int width = 540, int height = 960, bool sound = false);
  void Step(int frames = 1);
  // Renders one more frame and returns it as captured to a PNG file.
  FramePixels Capture();

  std::unique_ptr<Engine> mEngine;
  std::unique_ptr<WindowSession> mSession;
  std::filesystem::path mDir;
};

}  // namespace brisko::testing
