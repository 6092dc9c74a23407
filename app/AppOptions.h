#pragma once

#include <cstdint>
#include <string>

#include "game/common/state/SceneIndex.h"

namespace brisko {

// What the command line asked for.
struct AppOptions {
  bool headless = false;
  int frames = 0;          // headless: run this many frames, then exit
  std::uint64_t seed = 0;  // 0: seed from the clock
  bool seedGiven = false;
  int scene = ToInt(SceneIndex::kStartUp);  // the scene to start in
  std::string configPath;                   // settings file; empty: the default one
  std::string dataDir;                      // persistent data folder; empty: the user's default
};

}  // namespace brisko
