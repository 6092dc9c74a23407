#pragma once

#include <string>

#include "engine/core/Component.h"

namespace brisko {

class CanvasGroup;
class Label;

// Warns when the frame rate is too low for tracking to keep up: shows
// FPSNotification while the smoothed rate is under `fpsthresh`. With
// `debug` it also writes the frame time and rate at the top left.
class ARFPSChecker : public Component {
 public:
  bool debug = false;
  float fpsthresh = 10;
  float deltaTime = 0;  // smoothed real frame time, seconds
  CanvasGroup* FPSNotification = nullptr;
  // Where the debug line goes: dark blue, 1/50 of the screen high.
  Label* debugLabel = nullptr;

  void Update() override;

  // "16.7 ms (60 fps)".
  [[nodiscard]] static std::string DebugLine(float smoothedSeconds);
};

}  // namespace brisko
