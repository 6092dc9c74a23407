/*
 * Describes Vertex to OpenGL as four float attributes, each read at its field's own offset, with
 * the whole struct as the step between vertices.
 */
#include "engine/desktop/gl/VertexLayout.h"

#include <cstddef>

namespace brisko {

void BindVertexLayout() {
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(kAttrPosition);
  // The call also records the buffer bound now, so the buffer has to be bound before
  // BindVertexLayout; the last argument is a byte offset into it.
  glVertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(kAttrNormal);
  glVertexAttribPointer(kAttrNormal, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(kAttrUv);
  glVertexAttribPointer(kAttrUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(kAttrColor);
  glVertexAttribPointer(kAttrColor, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
}

}  // namespace brisko
