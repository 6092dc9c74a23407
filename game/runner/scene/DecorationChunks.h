#pragma once

#include <array>

namespace brisko {

class ArcPath;
class Scene;
class SightCulling;
class Transform;
struct RunnerMaterials;

// The 10 decoration chunks (2 looks x 5 slots; slots 0-1 follow group-0
// pieces, slot 2 group 1, slots 3-4 group 2). A chunk's first four children
// are obstacle slots, each with two attach points; the rest are its coins
// and props, in model units like the track pieces. The coins and props are
// drawn only when the runner can see them (`sight`).
struct DecorationChunks {
  static constexpr int kCount = 10;
  static constexpr int kSlotsPerChunk = 4;
  static constexpr int kCoinsPerRow = 3;

  [[nodiscard]] static std::array<Transform*, kCount> Build(Scene& scene, Transform& root, const ArcPath& quarter,
                                                            const RunnerMaterials& m, Transform& coinTarget,
                                                            SightCulling& sight);
};

}  // namespace brisko
