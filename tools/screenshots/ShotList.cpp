#include "tools/screenshots/ShotList.h"

#include <tuple>
#include <vector>

namespace brisko {

namespace {

// Seed 7 starts in theme 0 and the autopilot goes round a lap in about 48
// seconds, so the middle of lap k shows theme k.
std::vector<Shot> MakeSheet() {
  std::vector<Shot> shots;
  for (int theme = 0; theme < 8; ++theme) {
    shots.push_back({"theme-" + std::to_string(theme), 7, 27.0 + 48.0 * theme, 720, 1280, true});
  }
  // Just after the start the runner passes the village board with its name.
  shots.push_back({"billboard", 7, 4.0, 1280, 720, true});
  // Ten seconds in it crosses the bridge over the loop's top straight.
  shots.push_back({"bridge", 7, 10.0, 1280, 720, true});
  // The wheel's page stands whole in a landscape window.
  shots.push_back({.name = "wheel-landscape", .seed = 7, .seconds = 8, .width = 1280, .height = 720, .wheelAt = 6});
  for (const Shot& shot : CheckedShots()) shots.push_back(shot);
  shots.push_back({"paused", 7, 31, 720, 1280, true, 30});
  shots.push_back({.name = "menu", .seconds = 3, .scene = SceneIndex::kMainMenu});
  for (const auto& [width, height, suffix] : {std::tuple{720, 1280, ""}, std::tuple{1280, 720, "-landscape"}}) {
    const std::string shape = suffix;
    shots.push_back({.name = "ar-marker" + shape,
                     .seed = 3,
                     .seconds = 14,
                     .width = width,
                     .height = height,
                     .scene = SceneIndex::kArMarkerGame});
    shots.push_back({.name = "ar-shooter" + shape,
                     .seed = 5,
                     .seconds = 9,
                     .width = width,
                     .height = height,
                     .scene = SceneIndex::kArShooter});
  }
  return shots;
}

}  // namespace

std::span<const Shot> CheckedShots() {
  static const Shot shots[] = {
      {"countdown", 1, 2, 720, 1280, true},     {"day-landscape", 3, 20, 1280, 720, true},
      {"day-portrait", 7, 45, 720, 1280, true}, {"night-portrait", 2, 20, 720, 1280, true},
      {"game-over", 1, 20, 1280, 720, false},   {.name = "loading", .seed = 1, .seconds = 3, .loadingAt = 2},
  };
  return shots;
}

std::span<const Shot> LanguageShots() {
  static const std::vector<Shot> shots = [] {
    std::vector<Shot> list;
    const char* names[] = {"sinhala", "english", "tamil"};
    for (int language = 0; language < 3; ++language) {
      const std::string name = names[language];
      list.push_back({.name = "game-over-" + name, .seed = 1, .seconds = 24, .autoplay = false, .language = language});
      list.push_back({.name = "wheel-" + name, .seed = 7, .seconds = 8, .language = language, .wheelAt = 6});
    }
    return list;
  }();
  return shots;
}

std::span<const Shot> SheetShots() {
  static const std::vector<Shot> shots = MakeSheet();
  return shots;
}

}  // namespace brisko
