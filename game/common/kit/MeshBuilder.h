#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Math.h"

namespace brisko {

class Mesh;

// Appends flat-shaded quads, boxes and rounded shapes to a mesh being
// built, each in one colour, each placed by the current placement.
class MeshBuilder {
 public:
  explicit MeshBuilder(const char* name);

  // Where the shapes that follow go: a matrix from their own coordinates
  // into the mesh's (identity at first). Mirroring placements are allowed.
  void SetPlacement(const glm::mat4& placement) { mPlacement = placement; }
  // Every vertex that follows takes this texture coordinate (a cell of a
  // palette picture) instead of its corner's 0..1; nullopt goes back.
  void SetFlatUv(std::optional<Vector2> uv) { mFlatUv = uv; }

  // A quad a-b-c-d (in order round its edge) in one colour, facing the side
  // (b - a) x (c - a) points to.
  void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color colour);
  // A box centred on `centre` with edges along the three axes.
  void Box(Vector3 centre, Vector3 size, Color colour);
  // A box whose cross-section along x and y narrows or widens from its
  // bottom face (at bottom.z) to its top face (at top.z): limbs, a torso.
  void Taper(Vector3 bottom, Vector2 bottomSize, Vector3 top, Vector2 topSize, Color colour);
  // An ellipsoid of `rings` x `segments` facets.
  void Ellipsoid(Vector3 centre, Vector3 radii, Color colour, int rings = 6, int segments = 10);

  [[nodiscard]] std::size_t vertexCount() const;
  [[nodiscard]] std::shared_ptr<Mesh> Finish();

 private:
  // The six faces of a box from its eight corners, indexed x + 2y + 4z
  // (0 for the low side of an axis, 1 for the high side).
  void Hexahedron(const Vector3 (&corners)[8], Color colour);

  std::shared_ptr<Mesh> mMesh;
  glm::mat4 mPlacement{1.0f};
  std::optional<Vector2> mFlatUv;
};

}  // namespace brisko
