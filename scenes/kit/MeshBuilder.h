#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Math.h"

namespace brisko {

class Mesh;

// Appends flat-shaded quads and boxes to a mesh being built.
class MeshBuilder {
 public:
  explicit MeshBuilder(const char* name);

  // A quad a-b-c-d (in order round its edge) in one colour.
  void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color colour);
  // A box centred on `centre` with edges along the three axes.
  void Box(Vector3 centre, Vector3 size, Color colour);

  [[nodiscard]] std::shared_ptr<Mesh> Finish();

 private:
  std::shared_ptr<Mesh> mMesh;
};

}  // namespace brisko
