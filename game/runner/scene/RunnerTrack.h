#pragma once

#include <array>

#include "game/runner/LerpMover.h"

namespace brisko {

class ArcPath;
class Scene;
class SFX_C;
class SightCulling;
class TrackAssetManager;
class Transform;
struct RunnerMaterials;

// What the runner moves along the loop: 30 track pieces, 10 decoration
// chunks, 36 obstacles, the four pickups and the lap gate, all created
// hidden and moved into place by the LerpMover.
struct RunnerTrack {
  std::array<PathPatch*, LerpMover::kPatchCount> pieces{};
  std::array<Transform*, LerpMover::kChunkCount> chunks{};
  std::array<Transform*, LerpMover::kObstacleSets * LerpMover::kObstaclesPerSet> obstacles{};
  Transform* magnet = nullptr;
  Transform* shield = nullptr;
  Transform* boost = nullptr;
  Transform* cashMachine = nullptr;
  Transform* gate = nullptr;
};

// `flash` is shown when a pickup is taken; the coins fly to `coinTarget`;
// `sight` draws only what the runner can see of it.
RunnerTrack AddRunnerTrack(Scene& scene, const RunnerMaterials& m, const ArcPath& quarter, TrackAssetManager& assets,
                           LerpMover& lerp, Transform& follower, Transform& coinTarget, SFX_C& flash,
                           SightCulling& sight);

}  // namespace brisko
