#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace brisko {

// Triangles with per-vertex attributes, built by scene code and shared
// between renderers through std::shared_ptr. Arrays other than positions may
// be empty (normals, uvs, colours default in the back end). After changing
// the arrays, call Apply() so a GPU back end uploads them again.
class Mesh {
 public:
  explicit Mesh(std::string name = {}) : mName(std::move(name)) {}

  [[nodiscard]] const std::string& name() const { return mName; }

  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  // Three per triangle; a triangle faces the viewer when its corners run
  // clockwise on screen.
  std::vector<std::uint32_t> indices;

  [[nodiscard]] size_t vertexCount() const { return positions.size(); }
  [[nodiscard]] size_t triangleCount() const { return indices.size() / 3; }
  [[nodiscard]] std::uint64_t generation() const { return mGeneration; }
  void Apply() { ++mGeneration; }

  // Fills `normals` with the average face normal at each vertex.
  void RecalculateNormals();
  // False when an index points past the vertices or the arrays disagree in length.
  [[nodiscard]] bool IsValid() const;

  struct Bounds {
    Vector3 min{0, 0, 0}, max{0, 0, 0};
  };
  [[nodiscard]] Bounds LocalBounds() const;

 private:
  std::string mName;
  std::uint64_t mGeneration = 1;
};

}  // namespace brisko
