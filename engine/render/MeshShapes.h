#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace brisko {

// Small shapes that scene builders combine into props.
// An axis-aligned box centred on the origin.
[[nodiscard]] std::shared_ptr<Mesh> MakeBoxMesh(Vector3 size);
// A quad in the x-y plane centred on the origin, facing -z, uvs 0..1.
[[nodiscard]] std::shared_ptr<Mesh> MakeQuadMesh(Vector2 size);
// A UV sphere of `rings` x `segments` quads.
[[nodiscard]] std::shared_ptr<Mesh> MakeSphereMesh(float radius, int rings = 8, int segments = 12);

}  // namespace brisko
