#pragma once

#include <memory>

namespace brisko {

class ArcPath;
class Mesh;

// The procedural track pieces: an octagonal tube along one group's part of
// the loop's first quarter, in model units (world / piece scale), so that
// the mirroring scales put it on any quarter.
struct TrackPieces {
  static constexpr int kGroups = 3;
  static constexpr int kVariants = 10;

  // The arc range of the quarter that a group's pieces and chunks cover.
  static void GroupArc(const ArcPath& quarter, int group, float& from, float& to);
  [[nodiscard]] static std::shared_ptr<Mesh> MakeMesh(const ArcPath& quarter, int group, int variant);
};

}  // namespace brisko
