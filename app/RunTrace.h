#pragma once

#include <cstdio>

#include "engine/core/Component.h"

namespace brisko {

class LerpMover;

// Writes one JSON line per fixed step with the runner's observable state.
// Added to the runner scene by a headless run, after the scene's own
// components, so each line shows the state at the end of the step.
class RunTrace : public Component {
 public:
  std::FILE* out = nullptr;
  LerpMover* lerp = nullptr;

  void FixedUpdate() override;

 private:
  long long mStep = 0;
};

}  // namespace brisko
