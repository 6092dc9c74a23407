#pragma once

#include <chrono>

#include "engine/core/EngineModule.h"
#include "engine/log/Log.h"
#include "engine/net/GameHttp.h"

namespace brisko {

// Headless runs only: at the end of each frame, waits for every reply to the
// game's requests of that frame, so a task waiting on one resumes in the
// next frame whatever the network's speed, and a seed replays to the same
// run. The wait is bounded; a reply later than that arrives when it does.
class HttpSettling : public EngineModule {
 public:
  static constexpr std::chrono::milliseconds kBound{10'000};

  void EndOfFrame(Scene& /*scene*/) override {
    if (GameHttp().ActiveCount() == 0) return;
    GameHttp().AwaitAll(kBound);
    if (GameHttp().ActiveCount() > 0) LogWarn("headless: a service reply took over 10 s; the run may not replay");
  }
};

}  // namespace brisko
