#pragma once

#include "engine/core/Math.h"
#include "engine/desktop/gl/GlApi.h"

namespace brisko {

// The one vertex format of every draw: meshes, particles and interface quads.
struct Vertex {
  Vector3 position{0, 0, 0};
  Vector3 normal{0, 1, 0};
  Vector2 uv{0, 0};
  Color color = kWhite;
};

// Attribute slots the shaders declare with layout(location = N).
enum VertexAttribute : GLuint { kAttrPosition = 0, kAttrNormal = 1, kAttrUv = 2, kAttrColor = 3 };

// Points the bound vertex array's attributes at the bound GL_ARRAY_BUFFER.
void BindVertexLayout();

}  // namespace brisko
