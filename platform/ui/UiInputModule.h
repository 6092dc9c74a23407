#pragma once

#include <cstdint>

#include "platform/core/EngineModule.h"

namespace brisko {

// Plugs the interface into the frame loop: at the start of each frame it
// builds the frame's Input, lays the active scene's interface out and
// delivers the pointer (the first finger, or else the left mouse button)
// and typed text to it. Adding it twice is harmless: it works once a frame.
class UiInputModule : public EngineModule {
 public:
  void BeginFrame() override;
  void OnSceneUnloading(Scene& scene) override;

 private:
  std::int64_t mLastFrame = -1;
  bool mMouseWasDown = false;
};

}  // namespace brisko
