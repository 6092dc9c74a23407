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
  // A piece's road, lit by the theme's sun, and its lane lines and kerbs,
  // which shine by themselves so they read on a night run too. A variant's
  // look depends only on whether it is odd (with rails) or even.
  struct Meshes {
    std::shared_ptr<Mesh> road, marks;
  };
  [[nodiscard]] static Meshes MakeMeshes(const ArcPath& quarter, int group, int variant);
};

}  // namespace brisko
