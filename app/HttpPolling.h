#pragma once

#include "engine/core/EngineModule.h"
#include "engine/net/GameHttp.h"

namespace brisko {

// Hands the game's finished HTTP answers to their waiting tasks before the
// frame's callbacks, so replies are in by the time those tasks are looked
// at, and again at the frame's end, which also cancels requests whose tasks
// died with their scene. Sending needs no poll: HttpClient::Send hands a
// request to the transfer thread at once.
class HttpPolling : public EngineModule {
 public:
  void BeginFrame() override { GameHttp().Poll(); }
  void EndOfFrame(Scene& /*scene*/) override { GameHttp().Poll(); }
};

}  // namespace brisko
