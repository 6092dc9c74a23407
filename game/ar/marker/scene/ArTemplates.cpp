/*
 * Builds the objects the marker game copies when it spawns something, all under one inactive
 * holder. AddSpawned makes the moving things: a root at its spawn scale with tag, layer, solid
 * box, body and mover, and a child that carries the look. Sizes and meshes are given in board
 * units and axes, and are converted to the root's turned and scaled axes on the way in.
 * AddThrownBomb builds its object separately, as it has a sphere and a burst and flies the other
 * way.
 */
#include "game/ar/marker/scene/ArTemplates.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleEmitter.h"
#include "game/ar/marker/Bomb.h"
#include "game/ar/marker/ObstacleMover.h"
#include "game/ar/marker/scene/ArMarkerTuning.h"
#include "game/common/kit/MeshBuilder.h"
#include "game/common/kit/SceneParts.h"

namespace brisko {

using namespace scene_parts;
namespace at = ar_marker_tuning;

namespace {

// The scale the controller gives each kind when it spawns it.
const Vector3 kObstacleScale{1, 1, 1};
const Vector3 kCashMachineScale{0.08f, 0.08f, 0.34f};
const Vector3 kBombPickupScale{0.6f, 0.6f, 1.0f};
const Vector3 kDiamondScale{0.6f, 0.6f, 0.7f};
const Vector3 kThrownBombScale{0.5f, 0.5f, 0.5f};

// One material, made at the first call and shared by the obstacles and the cash machine; their
// colours are given box by box in the meshes.
std::shared_ptr<Material> Props() {
  static const auto look = std::make_shared<Material>("ArProps", ShaderKind::kLit, kWhite);
  return look;
}

// A spawned thing turned so its up axis runs down the board (the spawn
// anchors' turn of -90 degrees about z) and scaled as spawned: a box given
// in the board's axes (x along the run, y up, z across) becomes one in the
// object's own.
Collider& AddBoardBox(GameObject& object, Vector3 size, Vector3 centre, Vector3 spawnScale) {
  // After the turn the object's y runs along the board's x and its x points down, so x and y swap
  // and the height changes sign. The cash machine's 0.9 x 2.1 x 1.3 box at scale 0.08, 0.08, 0.34
  // becomes 26.25 x 11.25 x 3.82, centred at x = -1.05 / 0.08 = -13.125.
  Collider& box = AddBox(object, Vector3(size.y, size.x, size.z) / spawnScale,
                         Vector3(-centre.y, centre.x, centre.z) / spawnScale, true);
  box.isTrigger = false;
  return box;
}

// The root of a spawned thing: its tag, a solid moving body, and its look
// as a child upright in the board's axes at scale 1.
GameObject& AddSpawned(Scene& scene, Transform& holder, const char* name, const char* tag, Vector3 spawnScale,
                       Vector3 boxSize, Vector3 boxCentre, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material = Props()) {
  GameObject& root = scene.CreateObject(name, &holder);
  root.SetTag(tag);
  root.SetLayer(at::kLayerSpawned);
  root.transform().SetLocalScale(spawnScale);
  AddBoardBox(root, boxSize, boxCentre, spawnScale);
  root.AddComponent<Rigidbody>();
  root.AddComponent<ObstacleMover>();
  GameObject& look = Child(scene, "Look", &root.transform());
  // Undoes the spawn anchor's -90 degrees, so meshes can be built upright.
  look.transform().SetLocalEulerAngles({0, 0, 90});
  // Cancels the root's scale. As the look is turned a quarter about z, its x scale acts along the
  // root's y, so this works only while a spawn scale has equal x and y, as all of them here do. z
  // may differ.
  look.transform().SetLocalScale(Vector3(1) / spawnScale);
  AddRenderer(look, std::move(mesh), std::move(material));
  return root;
}

std::shared_ptr<Mesh> Barrier() {
  MeshBuilder m("ArBarrier");
  const Color red{0.9f, 0.2f, 0.15f, 1}, white{0.95f, 0.95f, 0.95f, 1};
  m.Box({0, 0.45f, -0.75f}, {0.25f, 0.9f, 0.2f}, {0.3f, 0.3f, 0.32f, 1});
  m.Box({0, 0.45f, 0.75f}, {0.25f, 0.9f, 0.2f}, {0.3f, 0.3f, 0.32f, 1});
  // Four planks 0.48 wide, centred from -0.72 to 0.72, meet edge to edge and span 1.92, about the
  // width of the barrier's solid box.
  for (int i = 0; i < 4; ++i) {
    m.Box({0, 0.8f, -0.72f + 0.48f * static_cast<float>(i)}, {0.3f, 0.35f, 0.48f}, i % 2 == 0 ? red : white);
  }
  return m.Finish();
}

std::shared_ptr<Mesh> Crates() {
  MeshBuilder m("ArCrates");
  const Color wood{0.65f, 0.45f, 0.25f, 1}, dark{0.5f, 0.33f, 0.18f, 1};
  m.Box({0, 0.5f, -0.35f}, {1.0f, 1.0f, 1.0f}, wood);
  m.Box({0.05f, 0.4f, 0.5f}, {0.8f, 0.8f, 0.8f}, dark);
  m.Box({0, 1.25f, -0.3f}, {0.6f, 0.5f, 0.6f}, dark);
  return m.Finish();
}

std::shared_ptr<Mesh> Cones() {
  MeshBuilder m("ArCones");
  const Color orange{1, 0.5f, 0.1f, 1}, white{0.95f, 0.95f, 0.95f, 1};
  for (float z : {-0.55f, 0.0f, 0.55f}) {
    m.Box({0, 0.05f, z}, {0.5f, 0.1f, 0.5f}, orange);
    m.Box({0, 0.35f, z}, {0.32f, 0.5f, 0.32f}, orange);
    // The band is 0.02 wider than the cone's body, so its faces lie outside the body's and do not
    // coincide with them.
    m.Box({0, 0.4f, z}, {0.34f, 0.12f, 0.34f}, white);
    m.Box({0, 0.75f, z}, {0.18f, 0.3f, 0.18f}, orange);
  }
  return m.Finish();
}

std::shared_ptr<Mesh> CashMachine() {
  MeshBuilder m("ArCashMachine");
  m.Box({0, 1.0f, 0}, {0.9f, 2.0f, 1.3f}, {0.2f, 0.55f, 0.3f, 1});
  m.Box({-0.46f, 1.35f, 0}, {0.04f, 0.5f, 0.9f}, {0.3f, 0.85f, 1, 1});        // the screen, facing the character
  m.Box({-0.46f, 0.85f, 0}, {0.06f, 0.25f, 0.6f}, {0.15f, 0.15f, 0.18f, 1});  // the keypad
  m.Box({0, 2.1f, 0}, {1.0f, 0.2f, 1.4f}, {0.95f, 0.8f, 0.2f, 1});
  return m.Finish();
}

std::shared_ptr<Material> Coloured(const char* name, Color colour, ShaderKind shader = ShaderKind::kLit) {
  return std::make_shared<Material>(name, shader, colour);
}

GameObject& AddThrownBomb(Scene& scene, Transform& holder) {
  GameObject& root = scene.CreateObject("ThrownBomb", &holder);
  root.SetTag("thrown");
  root.SetLayer(at::kLayerThrown);
  root.transform().SetLocalScale(kThrownBombScale);
  auto& volume = root.AddComponent<Collider>();
  volume.shape = Collider::Shape::kSphere;
  // Divided by the root's scale to stay in board units: 0.45 / 0.5 = 0.9 here is 0.45 on the
  // board. The centre, the look and the burst's position are treated the same way.
  volume.radius = 0.45f / kThrownBombScale.x;
  volume.center = {0, 0.5f / kThrownBombScale.x, 0};
  volume.moving = true;
  // It is turned half round: its own x runs away from the character.
  auto& mover = root.AddComponent<ObstacleMover>();
  mover.isCustom = true;
  mover.direction = {1, 0, 0};
  GameObject& look = Child(scene, "Look", &root.transform(), {0, 0.5f / kThrownBombScale.x, 0});
  AddRenderer(look, MakeSphereMesh(0.4f / kThrownBombScale.x, 6, 10), Coloured("ArThrownBomb", {0.1f, 0.1f, 0.12f, 1}));
  ParticleEmitter& burst = AddBurst(scene, root.transform(),
                                    {.name = "Explosion",
                                     .localPosition = {0, 0.5f / kThrownBombScale.x, 0},
                                     .count = 48,
                                     .speed = 6,
                                     .spreadAngle = 80,
                                     .size = 0.5f,
                                     .colour = {1, 0.6f, 0.15f, 1},
                                     .playOnAwake = true});
  GameObject& explosion = burst.gameObject();
  // Off in the template, so a copied bomb wakes without its burst; with playOnAwake set, switching
  // the object on is what starts it.
  explosion.SetActive(false);
  auto& bomb = root.AddComponent<Bomb>();
  bomb.particle = &explosion;
  return root;
}

}  // namespace

ArTemplates AddArTemplates(Scene& scene) {
  GameObject& holder = scene.CreateObject("Templates");
  // Switched off before any template is added, so that none of them starts to move.
  holder.SetActive(false);
  Transform& h = holder.transform();
  ArTemplates t;
  // For the obstacles and the cash machine the box centre is half the height, which puts the base
  // at 0.
  t.obstacles.push_back(
      &AddSpawned(scene, h, "Barrier", "item", kObstacleScale, {0.4f, 1.0f, 1.9f}, {0, 0.5f, 0}, Barrier()));
  t.obstacles.push_back(
      &AddSpawned(scene, h, "Crates", "item", kObstacleScale, {1.0f, 1.2f, 1.8f}, {0, 0.6f, 0}, Crates()));
  t.obstacles.push_back(
      &AddSpawned(scene, h, "Cones", "item", kObstacleScale, {0.5f, 0.9f, 1.7f}, {0, 0.45f, 0}, Cones()));
  t.atm =
      &AddSpawned(scene, h, "CashMachine", "atm", kCashMachineScale, {0.9f, 2.1f, 1.3f}, {0, 1.05f, 0}, CashMachine());
  GameObject& pickup = AddSpawned(scene, h, "BombPickup", "bomb", kBombPickupScale, {0.8f, 0.8f, 0.8f}, {0, 0.6f, 0},
                                  MakeSphereMesh(0.4f, 6, 10), Coloured("ArBombPickup", {0.12f, 0.12f, 0.14f, 1}));
  // The look is child 0, the only child AddSpawned makes. The root's x points down the height
  // axis, so -0.6 / 0.6 = -1 lifts the ball 0.6 board units, to the centre of its box. The diamond
  // is lifted likewise.
  pickup.transform().GetChild(0)->SetLocalPosition({-0.6f / kBombPickupScale.x, 0, 0});  // up the board
  t.bombPickup = &pickup;
  GameObject& diamond = AddSpawned(scene, h, "Diamond", "diamond", kDiamondScale, {0.8f, 0.9f, 0.8f}, {0, 0.6f, 0},
                                   MakeSphereMesh(0.42f, 2, 4), Coloured("ArDiamond", {0.35f, 0.9f, 1, 1}));
  diamond.transform().GetChild(0)->SetLocalPosition({-0.6f / kDiamondScale.x, 0, 0});
  t.diamond = &diamond;
  t.thrownBomb = &AddThrownBomb(scene, h);
  return t;
}

}  // namespace brisko
