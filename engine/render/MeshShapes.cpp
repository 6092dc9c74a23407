/*
 * Builds box, quad and sphere meshes with positions, normals, uvs and indices filled in. Each call
 * returns a new mesh that the caller may change freely. For positive sizes the corner order of
 * every triangle agrees with the stored normals: the cross product of its first two edges points
 * the same way, as RecalculateNormals expects.
 */
#include "engine/render/MeshShapes.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace brisko {

std::shared_ptr<Mesh> MakeBoxMesh(Vector3 size) {
  auto mesh = std::make_shared<Mesh>("box");
  const Vector3 h = size * 0.5f;
  // One quad per face so each face gets its own normal.
  const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vector3& n : normals) {
    // The helper axis must not be parallel to the normal, or the cross product would be zero; the
    // top and bottom faces therefore use x.
    const Vector3 u = std::abs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    const Vector3 v = glm::cross(n, u);
    const auto base = static_cast<std::uint32_t>(mesh->positions.size());
    const Vector2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const Vector2& c : corners) {
      // The sum is a corner of a cube reaching from -1 to 1, then scaled per axis: for size (2, 4,
      // 6) the +x face starts at (1, -2, -3).
      mesh->positions.push_back((n + u * c.x + v * c.y) * h);
      mesh->normals.push_back(n);
      mesh->uvs.emplace_back((c.x + 1) * 0.5f, (c.y + 1) * 0.5f);
    }
    mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return mesh;
}

std::shared_ptr<Mesh> MakeQuadMesh(Vector2 size) {
  auto mesh = std::make_shared<Mesh>("quad");
  const Vector2 h = size * 0.5f;
  mesh->positions = {{-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}};
  mesh->normals.assign(4, Vector3(0, 0, -1));
  mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  mesh->indices = {0, 2, 1, 0, 3, 2};
  return mesh;
}

std::shared_ptr<Mesh> MakeSphereMesh(float radius, int rings, int segments) {
  auto mesh = std::make_shared<Mesh>("sphere");
  // Fewer than two rings or three segments would enclose no volume.
  rings = std::max(rings, 2);
  segments = std::max(segments, 3);
  for (int r = 0; r <= rings; ++r) {
    const float phi = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
    // The last column repeats the first one's position with u at 1 instead of 0, so the texture
    // does not run backwards across the seam. The default 8 by 12 sphere thus has 9 x 13 = 117
    // vertices.
    for (int s = 0; s <= segments; ++s) {
      const float theta = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      const Vector3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
      mesh->positions.push_back(n * radius);
      mesh->normals.push_back(n);
      mesh->uvs.emplace_back(static_cast<float>(s) / static_cast<float>(segments),
                             1.0f - static_cast<float>(r) / static_cast<float>(rings));
    }
  }
  const auto stride = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      // b lies one ring below a: with 12 segments, r 1 and s 2 give a = 15 and b = 28. At the
      // poles one triangle of each quad collapses to almost no area.
      const std::uint32_t a = r * stride + s, b = a + stride;
      mesh->indices.insert(mesh->indices.end(), {a, a + 1, b, a + 1, b + 1, b});
    }
  }
  return mesh;
}

}  // namespace brisko
