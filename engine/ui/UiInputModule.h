#pragma once

#include "engine/core/EngineModule.h"

namespace brisko {

// Plugs the interface into the frame loop: at the start of each frame it
// builds the frame's Input, lays the active scene's interface out and
// delivers the pointer (the first finger, or else the left mouse button)
// and typed text to it. Of several modules alive at once (the app's and a
// test driver's) only the first does the work, so input is read once.
class UiInputModule : public EngineModule {
 public:
  UiInputModule();
  ~UiInputModule() override;
  UiInputModule(const UiInputModule&) = delete;
  UiInputModule& operator=(const UiInputModule&) = delete;

  void BeginFrame() override;

 private:
  static inline UiInputModule* sWorking = nullptr;
};

}  // namespace brisko
