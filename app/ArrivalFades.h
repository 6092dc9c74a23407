#pragma once

#include "engine/core/EngineModule.h"
#include "game/common/kit/ArrivalFade.h"

namespace brisko {

// In a window, every scene comes up out of the game's backdrop colour
// (AddArrivalFade). Headless runs and the scene tests go without: what
// they check does not wait for a fade.
class ArrivalFades : public EngineModule {
 public:
  void OnSceneLoaded(Scene& scene) override { AddArrivalFade(scene); }
};

}  // namespace brisko
