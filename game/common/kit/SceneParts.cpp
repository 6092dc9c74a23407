/*
 * These helpers build on one another: a child object is made and placed under a parent, then given
 * a renderer, a box collider or a particle emitter. Each returns a reference to what it added, so
 * a scene builder can go on adjusting it. The last one only moves an existing object out and back.
 */
#include "game/common/kit/SceneParts.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"

namespace brisko::scene_parts {

GameObject& Child(Scene& scene, std::string name, Transform* parent, Vector3 localPosition) {
  GameObject& object = scene.CreateObject(std::move(name), parent);
  object.transform().SetLocalPosition(localPosition);
  return object;
}

MeshRenderer& AddRenderer(GameObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material = std::move(material);
  return renderer;
}

Collider& AddBox(GameObject& object, Vector3 size, Vector3 centre, bool moving) {
  auto& collider = object.AddComponent<Collider>();
  collider.shape = Collider::Shape::kBox;
  collider.size = size;
  collider.center = centre;
  collider.moving = moving;
  return collider;
}

ParticleEmitter& AddBurst(Scene& scene, Transform& parent, const BurstDef& def) {
  GameObject& object = Child(scene, def.name, &parent, def.localPosition);
  object.transform().SetLocalEulerAngles({-90, 0, 0});  // its cone opens upwards
  auto& burst = object.AddComponent<ParticleEmitter>();
  // The limit equals the burst, so with 32 particles all 32 fit at once; the zero rate and no loop
  // add none after them.
  burst.maxParticles = def.count;
  burst.burst = def.count;
  burst.rate = 0;
  burst.loop = false;
  burst.playOnAwake = def.playOnAwake;
  burst.duration = def.lifetime;
  burst.lifetime = def.lifetime;
  burst.speed = def.speed;
  burst.spreadAngle = def.spreadAngle;
  burst.size = def.size;
  burst.gravity = def.gravity;
  burst.startColor = def.colour;
  // One material serves every burst in the process; the colour is set on the emitter, so bursts of
  // different colours can share it.
  static const auto kGlow = std::make_shared<Material>("Burst", ShaderKind::kAdditive, kWhite);
  burst.material = kGlow;
  return burst;
}

void MakeRoomForOneChild(Transform& parent, Transform& spacer) {
  // Home is read first, because the next call replaces the spacer's parent.
  Transform* home = spacer.parent();
  spacer.SetParent(&parent, false);
  spacer.SetParent(home, false);
}

}  // namespace brisko::scene_parts
