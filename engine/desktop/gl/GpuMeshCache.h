#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/desktop/gl/GlApi.h"

namespace brisko {

class Mesh;

// GL vertex arrays of the game's meshes, uploaded on first use and again
// after Mesh::Apply. Vertices are interleaved: position, normal, uv, colour.
class GpuMeshCache {
 public:
  struct GpuMesh {
    GLuint vao = 0;
    GLsizei indexCount = 0;
  };

  GpuMeshCache() = default;
  GpuMeshCache(const GpuMeshCache&) = delete;
  GpuMeshCache& operator=(const GpuMeshCache&) = delete;
  ~GpuMeshCache();

  // Nullptr for a missing or malformed mesh (it is skipped, not drawn wrong).
  const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh);
  void CollectUnused();

 private:
  struct Entry {
    std::weak_ptr<Mesh> source;
    std::uint64_t generation = 0;
    bool valid = false;
    GLuint vbo = 0, ibo = 0;
    GpuMesh gpu;
  };
  static void Upload(const Mesh& mesh, Entry& entry);
  static void Release(Entry& entry);

  std::unordered_map<const Mesh*, Entry> mEntries;
};

}  // namespace brisko
