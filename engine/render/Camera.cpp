/*
 * Maps between world space and screen pixels for one camera, and enters the camera in its scene's
 * RenderRegistry while it is enabled. Both directions of the mapping combine the same pixel
 * viewport, view matrix and projection matrix, so a custom projection affects picking as well as
 * drawing. Everything is worked out again on each call from the public fields, the transform and
 * the current screen size, so no cached matrix can go stale.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"

namespace brisko {

namespace {
struct PixelViewport {
  float x, y, w, h;
};
// The one-pixel minimum keeps aspect() and ScreenPointToRay from dividing by zero when the
// viewport or the screen has no size.
PixelViewport Pixels(const Camera::Viewport& v) {
  const auto sw = static_cast<float>(Screen::width), sh = static_cast<float>(Screen::height);
  return {v.x * sw, v.y * sh, std::max(v.width * sw, 1.0f), std::max(v.height * sh, 1.0f)};
}
}  // namespace

float Camera::aspect() const {
  const PixelViewport p = Pixels(viewport);
  return p.w / p.h;
}

glm::mat4 Camera::ViewMatrix() const {
  // The camera looks along its +z with +x to the right of the screen; view
  // space looks along -z, so z is flipped (the drawn world is left-handed:
  // front faces run clockwise on screen). Scale does not affect the view.
  const glm::mat4 placed = glm::translate(glm::mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
  return glm::scale(glm::mat4(1), Vector3(1, 1, -1)) * glm::inverse(placed);
}

void Camera::SetProjectionMatrix(const glm::mat4& projection) {
  mProjection = projection;
  mCustomProjection = true;
}

// A custom projection wins over both modes, and the clip planes and viewport aspect then have no
// effect on it.
glm::mat4 Camera::ProjectionMatrix() const {
  if (mCustomProjection) return mProjection;
  if (orthographic) {
    // The height is fixed and the width follows: size 5 at aspect 2 shows 20 by 10 units.
    const float h = orthographicSize, w = h * aspect();
    return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
  const PixelViewport p = Pixels(viewport);
  // Pixels become -1..1 within the viewport: with p.x 500 and p.w 500, pixel 750 gives 0, the
  // centre.
  const float ndcX = (screenPoint.x - p.x) / p.w * 2 - 1;
  const float ndcY = (screenPoint.y - p.y) / p.h * 2 - 1;
  const glm::mat4 inv = glm::inverse(ProjectionMatrix() * ViewMatrix());
  glm::vec4 nearPoint = inv * glm::vec4(ndcX, ndcY, -1, 1);
  glm::vec4 farPoint = inv * glm::vec4(ndcX, ndcY, 1, 1);
  // Unprojecting through a perspective matrix leaves w different from 1, so both points need the
  // divide before they can be subtracted.
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  Ray ray;
  ray.origin = Vector3(nearPoint);
  ray.direction = glm::normalize(Vector3(farPoint) - Vector3(nearPoint));
  return ray;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const PixelViewport p = Pixels(viewport);
  const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1);
  glm::vec4 clip = ProjectionMatrix() * view;
  if (std::abs(clip.w) < 1e-12f) clip.w = 1e-12f;
  const Vector3 ndc = Vector3(clip) / clip.w;
  return {p.x + (ndc.x + 1) * 0.5f * p.w, p.y + (ndc.y + 1) * 0.5f * p.h, -view.z};
}

void Camera::SendPreRender() {
  const auto& components = gameObject().components();
  // Indexing and reading the size on each pass means no iterator is held while a component's
  // callback runs.
  for (size_t i = 0; i < components.size(); ++i) {
    if (components[i]->isActiveAndEnabled()) components[i]->OnPreRender();
  }
}

void Camera::SendPostRender() {
  const auto& components = gameObject().components();
  for (size_t i = 0; i < components.size(); ++i) {
    if (components[i]->isActiveAndEnabled()) components[i]->OnPostRender();
  }
}

void Camera::OnEnable() { scene().System<RenderRegistry>().Add(*this); }
void Camera::OnDisable() { scene().System<RenderRegistry>().Remove(*this); }

}  // namespace brisko
