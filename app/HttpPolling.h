#pragma once

#include "platform/core/EngineModule.h"
#include "platform/net/GameHttp.h"

namespace brisko {

// Moves the game's HTTP transfers on once a frame, before the frame's
// callbacks, so replies are in by the time waiting tasks are looked at.
class HttpPolling : public EngineModule {
 public:
  void BeginFrame() override { GameHttp().Poll(); }
};

}  // namespace brisko
