/*
 * Derives normals and bounds from a mesh's arrays and checks that the arrays fit together; nothing
 * here calls Apply(), so that stays with the caller.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace brisko {

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), Vector3(0, 0, 0));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // Left unnormalised on purpose of weighting: its length is twice the triangle's area, so
    // larger faces pull a shared vertex's normal further.
    const Vector3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vector3& n : normals) {
    const float len = glm::length(n);
    // A vertex with no triangle, or whose faces cancel out, gets straight up instead of a division
    // by zero.
    n = len > 1e-12f ? n / len : Vector3(0, 1, 0);
  }
}

bool Mesh::IsValid() const {
  const size_t n = positions.size();
  if ((!normals.empty() && normals.size() != n) || (!uvs.empty() && uvs.size() != n) ||
      (!colors.empty() && colors.size() != n) || indices.size() % 3 != 0) {
    return false;
  }
  return std::all_of(indices.begin(), indices.end(), [n](std::uint32_t i) { return i < n; });
}

Mesh::Bounds Mesh::LocalBounds() const {
  Bounds b;
  if (positions.empty()) return b;
  // Starting from a real vertex matters: starting from zero would stretch the box to the origin.
  b.min = b.max = positions.front();
  for (const Vector3& p : positions) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

}  // namespace brisko
