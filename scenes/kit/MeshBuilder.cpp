/*
 * Collects quads in one mesh, four fresh vertices each, and hands it over finished. Because no
 * quad shares a vertex with another, the normals computed in Finish stay flat even at the edges of
 * a box.
 */
#include "scenes/kit/MeshBuilder.h"

#include "platform/render/Mesh.h"

namespace brisko {

MeshBuilder::MeshBuilder(const char* name) : mMesh(std::make_shared<Mesh>(name)) {}

void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color colour) {
  const auto base = static_cast<std::uint32_t>(mMesh->positions.size());
  const Vector3 corners[4] = {a, b, c, d};
  const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int k = 0; k < 4; ++k) {
    mMesh->positions.push_back(corners[k]);
    mMesh->uvs.push_back(uvs[k]);
    mMesh->colors.push_back(colour);
  }
  // Two triangles over the diagonal a-c; for a second quad base is 4, giving 4, 5, 6 and 4, 6, 7.
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mMesh->indices.push_back(base + i);
}

void MeshBuilder::Box(Vector3 centre, Vector3 size, Color colour) {
  const Vector3 h = size * 0.5f;
  auto p = [&](float x, float y, float z) { return centre + Vector3(x * h.x, y * h.y, z * h.z); };
  // Seen from outside, the corners run the same way round on all six faces; reversing one would
  // turn that face inside out.
  Quad(p(-1, -1, -1), p(1, -1, -1), p(1, 1, -1), p(-1, 1, -1), colour);
  Quad(p(-1, -1, 1), p(-1, 1, 1), p(1, 1, 1), p(1, -1, 1), colour);
  Quad(p(-1, -1, -1), p(-1, -1, 1), p(1, -1, 1), p(1, -1, -1), colour);
  Quad(p(-1, 1, -1), p(1, 1, -1), p(1, 1, 1), p(-1, 1, 1), colour);
  Quad(p(-1, -1, -1), p(-1, 1, -1), p(-1, 1, 1), p(-1, -1, 1), colour);
  Quad(p(1, -1, -1), p(1, -1, 1), p(1, 1, 1), p(1, 1, -1), colour);
}

std::shared_ptr<Mesh> MeshBuilder::Finish() {
  mMesh->RecalculateNormals();
  mMesh->Apply();
  // The move leaves mMesh null, so a builder makes one mesh and must not be used after this.
  return std::move(mMesh);
}

}  // namespace brisko
