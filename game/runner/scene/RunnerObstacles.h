#pragma once

#include <array>

namespace brisko {

class LerpMover;
class Scene;
class SightCulling;
class TrackAssetManager;
class Transform;
struct RunnerMaterials;

// The 36 obstacles, three sets of twelve, from easy to hard. Each obstacle
// is a ring of four faces around the path, so the runner meets it on
// whichever face a turn portal has put it; only that face's copy is
// drawn (`sight`).
struct RunnerObstacles {
  static constexpr int kCount = 36;
  static constexpr int kFaces = 4;

  [[nodiscard]] static std::array<Transform*, kCount> Build(Scene& scene, Transform& root, const RunnerMaterials& m,
                                                            TrackAssetManager& assets, LerpMover& lerp,
                                                            SightCulling& sight);
};

}  // namespace brisko
