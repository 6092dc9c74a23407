#include "game/common/kit/MeshBuilder.h"

#include <cmath>
#include <numbers>

#include "engine/render/Mesh.h"

namespace brisko {

MeshBuilder::MeshBuilder(const char* name) : mMesh(std::make_shared<Mesh>(name)) {}

void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color colour) {
  const auto base = static_cast<std::uint32_t>(mMesh->positions.size());
  const Vector3 corners[4] = {a, b, c, d};
  const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int k = 0; k < 4; ++k) {
    mMesh->positions.push_back(Vector3(mPlacement * glm::vec4(corners[k], 1)));
    mMesh->uvs.push_back(mFlatUv ? *mFlatUv : uvs[k]);
    mMesh->colors.push_back(colour);
  }
  // A mirroring placement turns the corners' order round: turn it back.
  const bool mirrored = glm::determinant(glm::mat3(mPlacement)) < 0;
  const std::uint32_t order[2][6] = {{0, 1, 2, 0, 2, 3}, {0, 2, 1, 0, 3, 2}};
  for (std::uint32_t i : order[mirrored ? 1 : 0]) mMesh->indices.push_back(base + i);
}

void MeshBuilder::Hexahedron(const Vector3 (&p)[8], Color colour) {
  // Each face's corners in the order that makes it face outwards.
  Quad(p[0], p[2], p[3], p[1], colour);  // low z
  Quad(p[4], p[5], p[7], p[6], colour);  // high z
  Quad(p[0], p[1], p[5], p[4], colour);  // low y
  Quad(p[2], p[6], p[7], p[3], colour);  // high y
  Quad(p[0], p[4], p[6], p[2], colour);  // low x
  Quad(p[1], p[3], p[7], p[5], colour);  // high x
}

void MeshBuilder::Box(Vector3 centre, Vector3 size, Color colour) {
  const Vector3 h = size * 0.5f;
  Vector3 corners[8];
  for (int i = 0; i < 8; ++i) {
    corners[i] = centre + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
  }
  Hexahedron(corners, colour);
}

void MeshBuilder::Taper(Vector3 bottom, Vector2 bottomSize, Vector3 top, Vector2 topSize, Color colour) {
  // Low z is whichever end has the smaller z.
  const bool topIsLow = top.z < bottom.z;
  const Vector3 ends[2] = {topIsLow ? top : bottom, topIsLow ? bottom : top};
  const Vector2 sizes[2] = {topIsLow ? topSize : bottomSize, topIsLow ? bottomSize : topSize};
  Vector3 corners[8];
  for (int i = 0; i < 8; ++i) {
    const int end = (i & 4) ? 1 : 0;
    const Vector2 h = sizes[end] * 0.5f;
    corners[i] = ends[end] + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, 0);
  }
  Hexahedron(corners, colour);
}

void MeshBuilder::Ellipsoid(Vector3 centre, Vector3 radii, Color colour, int rings, int segments) {
  const auto at = [&](int ring, int segment) {
    const float phi = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
    const float theta = 2 * std::numbers::pi_v<float> * static_cast<float>(segment) / static_cast<float>(segments);
    return centre + radii * Vector3(std::sin(phi) * std::cos(theta), std::sin(phi) * std::sin(theta), std::cos(phi));
  };
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const Vector3 a = at(r, s), b = at(r + 1, s), c = at(r + 1, s + 1), d = at(r, s + 1);
      // The diagonals' cross is the facet's normal even where a pole makes
      // it a triangle: keep the corners in the order that faces outwards.
      const Vector3 facing = glm::cross(c - a, d - b);
      if (glm::dot(facing, (a + b + c + d) * 0.25f - centre) >= 0) {
        Quad(a, b, c, d, colour);
      } else {
        Quad(a, d, c, b, colour);
      }
    }
  }
}

std::size_t MeshBuilder::vertexCount() const { return mMesh->positions.size(); }

std::shared_ptr<Mesh> MeshBuilder::Finish() {
  mMesh->RecalculateNormals();
  mMesh->Apply();
  return std::move(mMesh);
}

}  // namespace brisko
