/*
 * Keeps a three-vertex buffer and its vertex array for the object's lifetime, so Draw only has to
 * bind and draw.
 */
#include "engine/desktop/gl/FullScreenTriangle.h"

#include "engine/desktop/gl/VertexLayout.h"

namespace brisko {

FullScreenTriangle::FullScreenTriangle() {
  // The long edge runs from (3, -1) to (-1, 3) and just touches the viewport's corner (1, 1).
  const Vertex corners[3] = {{{-1, -1, 0}}, {{3, -1, 0}}, {{-1, 3, 0}}};
  glGenVertexArrays(1, &mVao);
  glGenBuffers(1, &mVbo);
  glBindVertexArray(mVao);
  glBindBuffer(GL_ARRAY_BUFFER, mVbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  BindVertexLayout();
  glBindVertexArray(0);
}

FullScreenTriangle::~FullScreenTriangle() {
  glDeleteVertexArrays(1, &mVao);
  glDeleteBuffers(1, &mVbo);
}

void FullScreenTriangle::Draw() const {
  glBindVertexArray(mVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace brisko
