#pragma once

#include "engine/core/Math.h"

namespace brisko {

class MeshBuilder;

// The landscape's props, each appended to a mesh being built at `at` (a
// placement whose z is up and whose origin is the prop's foot on the
// ground). Lit parts go to `solid`, parts that shine by themselves (lit
// windows) to `lights`. Sizes are in world units.
namespace scenery_props {

struct PropColours {
  Color trunk, foliage, wall, roof, light;
};

void Palm(MeshBuilder& solid, const glm::mat4& at, float height, const PropColours& c);
void RoundTree(MeshBuilder& solid, const glm::mat4& at, float height, const PropColours& c);
void Pine(MeshBuilder& solid, const glm::mat4& at, float height, const PropColours& c);
// A town block: `floors` storeys of windows, lit ones in `lights`.
void Block(MeshBuilder& solid, MeshBuilder& lights, const glm::mat4& at, Vector3 size, int floors, float litShare,
           unsigned pick, const PropColours& c);
void Hut(MeshBuilder& solid, MeshBuilder& lights, const glm::mat4& at, float size, bool lit, const PropColours& c);
// A white dome on a drum with a spire.
void Dome(MeshBuilder& solid, const glm::mat4& at, float radius, const PropColours& c);
// A rounded hill, its foot a little under the ground.
void Hill(MeshBuilder& solid, const glm::mat4& at, Vector3 radii, Color colour);
// A peak: a four-sided taper with a paler cap.
void Peak(MeshBuilder& solid, const glm::mat4& at, Vector2 base, float height, Color colour, Color cap);
// An octagonal frame of beams round a line (along the placement's x, at
// the origin) of radius `radius`: a tunnel's rib.
void Rib(MeshBuilder& solid, const glm::mat4& at, float radius, float beam, Color colour);

// A square beam from `a` to `b` (in the mesh's own coordinates, z up).
void Beam(MeshBuilder& solid, Vector3 a, Vector3 b, float thickness, Color colour);
// A bridge's tower: a tapering pillar of `height` with a cap.
void Tower(MeshBuilder& solid, const glm::mat4& at, float height, Color colour);

}  // namespace scenery_props

}  // namespace brisko
