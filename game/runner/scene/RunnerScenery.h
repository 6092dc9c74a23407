#pragma once

#include <array>

namespace brisko {

class GameObject;
class Scene;
class SightCulling;
struct RunnerMaterials;

// The landscape round the loop, one for each level theme: hills, palms and
// trees, town blocks and huts on the shore, ribbed tunnels over the loop's
// four turns and distant peaks or skylines that show through the mist.
// Placement comes from a hash of the theme and of the loop segment, never
// from the game's random numbers, so every run shows the same landscape and
// the rules' random stream is untouched. The near props are merged into one
// mesh per square tile of ground and per material, drawn only within sight
// (`sight`); the far ones are one mesh per theme. Only the current theme's
// landscape is active (the level themes switch them).
struct RunnerScenery {
  static constexpr int kThemes = 8;
  static constexpr float kTile = 40.0f;

  [[nodiscard]] static std::array<GameObject*, kThemes> Build(Scene& scene, const RunnerMaterials& m,
                                                              SightCulling& sight);
};

}  // namespace brisko
