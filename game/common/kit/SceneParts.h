#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace brisko {

class Collider;
class ParticleEmitter;
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
class Scene;
class Transform;

// Small helpers every scene builder shares.
namespace scene_parts {

GameObject& Child(Scene& scene, std::string name, Transform* parent, Vector3 localPosition = {0, 0, 0});
MeshRenderer& AddRenderer(GameObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
Collider& AddBox(GameObject& object, Vector3 size, Vector3 centre = {0, 0, 0}, bool moving = false);
// A one-shot burst of additive particles, played by the game (not on waking).
struct BurstDef {
  const char* name = "Burst";
  Vector3 localPosition{0, 0, 0};
  int count = 32;
  float speed = 5;
  float spreadAngle = 85;  // degrees either side of straight up
  float size = 0.35f;
  float lifetime = 0.5f;
  Vector3 gravity{0, 0, 0};
  Color colour = kWhite;
  bool playOnAwake = false;
};
ParticleEmitter& AddBurst(Scene& scene, Transform& parent, const BurstDef& def);
// Grows `parent`'s child list by one now, so that attaching a pickup or a
// portal to it during a run allocates nothing. `spacer` (an empty object)
// visits and goes back to its own parent.
void MakeRoomForOneChild(Transform& parent, Transform& spacer);

}  // namespace scene_parts

}  // namespace brisko
