#pragma once

#include "engine/core/EngineModule.h"
#include "engine/net/GameHttp.h"

namespace brisko {

// Moves the game's HTTP transfers on before the frame's callbacks, so
// replies are in by the time waiting tasks are looked at, and again at its
// end, so a request sent during the frame is under way before the next.
class HttpPolling : public EngineModule {
 public:
  void BeginFrame() override { GameHttp().Poll(); }
  void EndOfFrame(Scene& /*scene*/) override { GameHttp().Poll(); }
};

}  // namespace brisko
