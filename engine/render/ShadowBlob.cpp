/*
 * Works out a blob's world-space disc afresh on each call from its transform, settings and caster.
 * Being enabled puts the blob in the scene's RenderRegistry, and being disabled takes it out.
 */
#include "engine/render/ShadowBlob.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

namespace brisko {

namespace {

// The smallest a disc gets under a caster at the top of its fade.
constexpr float kSmallestScale = 0.6f;

}  // namespace

ShadowBlob::Disc ShadowBlob::Current() const {
  const glm::mat4& toWorld = transform().localToWorldMatrix();
  const float length = glm::length(normal);
  // A zero normal cannot be normalised, so it falls back to local up.
  const Vector3 n = length > 0 ? normal / length : Vector3(0, 1, 0);
  // Any two axes across the normal: a disc looks the same turned about it.
  const Vector3 helper = std::abs(n.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
  // The helper is never near parallel to n, which keeps this cross product away from zero length.
  const Vector3 u = glm::normalize(glm::cross(n, helper));
  const Vector3 v = glm::cross(n, u);

  Disc disc;
  disc.centre = Vector3(toWorld * glm::vec4(offset, 1));
  // A w of 0 leaves out the translation, which belongs only to the centre.
  disc.axisU = Vector3(toWorld * glm::vec4(u * radius, 0));
  disc.axisV = Vector3(toWorld * glm::vec4(v * radius, 0));
  float strength = 1;
  if (caster != nullptr && fadeHeight > 0) {
    // Taken from the transformed axes, so the normal stays at right angles to the disc under
    // uneven scaling.
    const Vector3 across = glm::cross(disc.axisU, disc.axisV);
    const float area = glm::length(across);
    const Vector3 worldNormal = area > 0 ? across / area : Vector3(0, 1, 0);
    // A caster below the disc counts as height 0, at full strength.
    const float height = std::max(0.0f, glm::dot(caster->position() - disc.centre, worldNormal));
    strength = Clamp01(1 - height / fadeHeight);
    // With fadeHeight 2.5 and height 1.25, strength is 0.5 and scale is 0.6 + 0.4 * 0.5 = 0.8.
    const float scale = kSmallestScale + (1 - kSmallestScale) * strength;
    disc.axisU *= scale;
    disc.axisV *= scale;
  }
  disc.opacity = Clamp01(opacity) * strength;
  return disc;
}

void ShadowBlob::OnEnable() { scene().System<RenderRegistry>().Add(*this); }
void ShadowBlob::OnDisable() { scene().System<RenderRegistry>().Remove(*this); }

}  // namespace brisko
