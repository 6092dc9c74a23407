#pragma once

#include "platform/core/EngineModule.h"
#include "platform/net/GameHttp.h"

namespace brisko {

// Hands the game's HTTP replies to their requests once a frame, before the
// frame's callbacks, so replies are in by the time waiting tasks are looked at.
class HttpPolling : public EngineModule {
 public:
  void BeginFrame() override { GameHttp().Poll(); }
};

}  // namespace brisko
