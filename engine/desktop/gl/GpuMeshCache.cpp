/*
 * Keeps a vertex array with its vertex and index buffers for each mesh, keyed by the mesh's
 * address. Get checks that the entry still belongs to this mesh and is of its generation, calls
 * Upload when it is not, and returns the array to draw with. CollectUnused frees the entries of
 * dead meshes, and pointers Get returned for them end there.
 */
#include "engine/desktop/gl/GpuMeshCache.h"

#include <vector>

#include "engine/desktop/gl/VertexLayout.h"
#include "engine/render/Mesh.h"

namespace brisko {

GpuMeshCache::~GpuMeshCache() {
  for (auto& [key, entry] : mEntries) Release(entry);
}

const GpuMeshCache::GpuMesh* GpuMeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
  if (!mesh || mesh->indices.empty()) return nullptr;
  Entry& entry = mEntries[mesh.get()];
  // The address may now belong to another mesh than the one uploaded. Generation 0 forces a new
  // check below, provided no live mesh has generation 0 itself.
  if (entry.source.lock() != mesh) {
    entry.source = mesh;
    entry.generation = 0;
  }
  if (entry.generation != mesh->generation()) {
    entry.valid = mesh->IsValid();
    if (entry.valid) Upload(*mesh, entry);
    // Recorded for an invalid mesh too, so it is not checked again until it changes.
    entry.generation = mesh->generation();
  }
  return entry.valid ? &entry.gpu : nullptr;
}

void GpuMeshCache::Upload(const Mesh& mesh, Entry& entry) {
  const size_t n = mesh.vertexCount();
  std::vector<Vertex> vertices(n);
  for (size_t i = 0; i < n; ++i) {
    Vertex& v = vertices[i];
    v.position = mesh.positions[i];
    // Missing attributes get defaults: with 4 positions and 2 normals, vertices 2 and 3 point up.
    v.normal = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
    v.uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2(0, 0);
    v.color = i < mesh.colors.size() ? mesh.colors[i] : kWhite;
  }
  if (entry.gpu.vao == 0) {
    glGenVertexArrays(1, &entry.gpu.vao);
    glGenBuffers(1, &entry.vbo);
    glGenBuffers(1, &entry.ibo);
  }
  glBindVertexArray(entry.gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  // The vertex array records this binding, so it has to be made while that array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  BindVertexLayout();
  glBindVertexArray(0);
  entry.gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
}

void GpuMeshCache::Release(Entry& entry) {
  if (entry.gpu.vao != 0) glDeleteVertexArrays(1, &entry.gpu.vao);
  if (entry.vbo != 0) glDeleteBuffers(1, &entry.vbo);
  if (entry.ibo != 0) glDeleteBuffers(1, &entry.ibo);
  entry = Entry{};
}

void GpuMeshCache::CollectUnused() {
  for (auto it = mEntries.begin(); it != mEntries.end();) {
    if (it->second.source.expired()) {
      Release(it->second);
      it = mEntries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace brisko
