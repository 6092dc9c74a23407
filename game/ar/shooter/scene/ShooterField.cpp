/*
 * Builds the playfield as a tree: the marker at the root, a scaled holder under it, and plate,
 * hatches, fallers and effects under the holder in field units. The positions in the arrays it
 * returns carry meaning, since TriGameController finds a faller by group and member and an effect
 * by its range. The fallers are made once, parked out of view and switched off, and are used again
 * wave after wave. The camera is added last, against the same marker.
 */
#include "game/ar/shooter/scene/ShooterField.h"

#include <string>
#include <vector>

#include "engine/ar/ARCameraView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleEmitter.h"
#include "game/ar/shooter/AR_Obstacle.h"
#include "game/ar/shooter/Faller.h"
#include "game/ar/shooter/TriGameController.h"
#include "game/common/kit/ArCameraRig.h"
#include "game/common/kit/MeshBuilder.h"
#include "game/common/kit/SceneParts.h"

namespace brisko {

using namespace scene_parts;
using Kind = Faller::OB_T;

namespace {

constexpr float kMarkerScale = 10;  // scene units per marker width
// The field's scale under the marker: 0.7 scene units to its unit, so the
// fall of 8.5 units ends just above the marker.
constexpr float kFieldScale = 0.07f;
// In field units: 9 less the fall of 8.5 leaves 0.5 above the field's origin, which is 0.35 scene
// units.
constexpr float kSpawnHeight = 9;
// Steps of 2.2, even about the middle. The index is the spawn point number that SpawnObjects
// passes to Spawn.
constexpr float kSpawnX[4] = {-3.3f, -1.1f, 1.1f, 3.3f};

// Each group mixes its kinds, so a wave's group is never known from its first member.
constexpr Kind kGroups[4][4] = {{Kind::type_1, Kind::type_1, Kind::type_2, Kind::type_1},
                                {Kind::type_2, Kind::type_3, Kind::type_2, Kind::bomb},
                                {Kind::type_3, Kind::type_1, Kind::bomb, Kind::type_2},
                                {Kind::bomb, Kind::type_3, Kind::type_1, Kind::type_3}};

// Makes a new material at each call, so a change to one faller's look does not touch the others of
// its kind.
std::shared_ptr<Material> Lit(const char* name, Color colour) {
  return std::make_shared<Material>(name, ShaderKind::kLit, colour);
}

// The box shapes bring their own colours, while the spheres are given none and rely on the
// material. Change this together with LookOf.
std::shared_ptr<Mesh> MeshOf(Kind kind) {
  MeshBuilder m("ShooterFaller");
  switch (kind) {
    case Kind::type_1: return MakeSphereMesh(0.55f, 6, 10);
    case Kind::type_2: m.Box({0, 0, 0}, {1.1f, 1.1f, 1.1f}, {0.95f, 0.8f, 0.2f, 1}); return m.Finish();
    case Kind::type_3:
      // Three crossed bars, one along each axis, make a star that looks the same from all six
      // sides.
      m.Box({0, 0, 0}, {1.3f, 0.5f, 0.5f}, {0.9f, 0.25f, 0.2f, 1});
      m.Box({0, 0, 0}, {0.5f, 1.3f, 0.5f}, {0.9f, 0.25f, 0.2f, 1});
      m.Box({0, 0, 0}, {0.5f, 0.5f, 1.3f}, {0.9f, 0.25f, 0.2f, 1});
      return m.Finish();
    case Kind::bomb: return MakeSphereMesh(0.6f, 6, 10);
  }
  // Reached only by a value outside the four kinds.
  return MakeSphereMesh(0.5f);
}

// White for the kinds whose mesh is already coloured, so that the material does not tint them.
std::shared_ptr<Material> LookOf(Kind kind) {
  switch (kind) {
    case Kind::type_1: return Lit("ShooterType1", {0.3f, 0.85f, 0.35f, 1});
    case Kind::type_2: return Lit("ShooterType2", kWhite);
    case Kind::type_3: return Lit("ShooterType3", kWhite);
    case Kind::bomb: return Lit("ShooterBomb", {0.1f, 0.1f, 0.12f, 1});
  }
  return Lit("ShooterFaller", kWhite);
}

}  // namespace

// The scene owns all that is made here; the result only points into it and must not be used after
// the scene is gone.
ShooterField AddShooterField(Scene& scene, TriGameController& game) {
  ShooterField field;
  GameObject& marker = scene.CreateObject("ImageTarget");
  marker.transform().SetLocalScale(Vector3(kMarkerScale));
  // The offset is in marker units: 0.15 times the marker's scale of 10 puts the field 1.5 scene
  // units along z.
  GameObject& holder = Child(scene, "Field", &marker.transform(), {0, 0, 0.15f});
  holder.transform().SetLocalScale(Vector3(kFieldScale));
  Transform& f = holder.transform();

  // The ground plate and the four hatches over the spawn points.
  GameObject& plate = Child(scene, "Plate", &f, {0, 0, 0});
  MeshBuilder plateMesh("ShooterPlate");
  plateMesh.Box({0, -0.1f, 0}, {9, 0.2f, 3}, {0.3f, 0.32f, 0.38f, 1});
  AddRenderer(plate, plateMesh.Finish(), Lit("ShooterPlate", kWhite));
  for (int p = 0; p < 4; ++p) {
    GameObject& hatch = Child(scene, "Hatch_" + std::to_string(p), &f, {kSpawnX[p], kSpawnHeight + 0.9f, 0});
    MeshBuilder hatchMesh("ShooterHatch");
    hatchMesh.Box({0, 0, 0}, {1.6f, 0.3f, 1.6f}, {0.85f, 0.6f, 0.15f, 1});
    hatchMesh.Box({0, -0.2f, 0}, {1.2f, 0.15f, 1.2f}, {0.1f, 0.1f, 0.12f, 1});
    AddRenderer(hatch, hatchMesh.Finish(), Lit("ShooterHatch", kWhite));
    auto& grow = hatch.AddComponent<AR_Obstacle>();
    // Off until the start button calls SpawnOB.
    grow.SetEnabled(false);
    field.hatches[static_cast<size_t>(p)] = &grow;
  }

  // In the same order as the hatches, so point p lies under hatch p. Each faller gets a copy of
  // the whole list, as it may be sent to any of the four.
  std::vector<Vector3> spawnPoints;
  for (float x : kSpawnX) spawnPoints.push_back({x, kSpawnHeight, 0});
  for (int g = 0; g < 4; ++g) {
    for (int m = 0; m < 4; ++m) {
      // The order within a group counts, as its cursor takes member 1 first: the bomb at the head
      // of group 3 comes fourth from that group. Group 0 has no bomb.
      const Kind kind = kGroups[g][m];
      GameObject& object = Child(scene, "Faller_" + std::to_string(4 * g + m), &f, Faller::kOutOfView);
      // Shoot's ray looks at this layer alone; on another one the faller could not be hit.
      object.SetLayer(TriGameController::kShootableLayer);
      AddBox(object, {1.6f, 1.6f, 1.6f});  // a little larger than it looks: a finger is wide
      AddRenderer(object, MeshOf(kind), LookOf(kind));
      auto& faller = object.AddComponent<Faller>();
      faller.triGameController = &game;
      faller.ob_T = kind;
      faller.SpawnPoints = spawnPoints;
      faller.SetEnabled(false);  // Spawn starts its fall
      // The same 4 * g + member index that SpawnObjects uses to look a faller up.
      field.fallers[static_cast<size_t>(4 * g + m)] = &faller;
    }
  }

  field.warning = &AddBurst(scene, f,
                            {.name = "SpawnParticleSystem",
                             .localPosition = {0, kSpawnHeight + 1.5f, 0},
                             .count = 60,
                             .speed = 4,
                             .spreadAngle = 180,
                             .size = 0.3f,
                             .lifetime = 0.6f,
                             .colour = {1, 0.9f, 0.4f, 1}});
  for (int i = 0; i < 8; ++i) {
    // The split at 4 must match the controller, which cycles hits through 0 to 3 and landings
    // through 4 to 7.
    const bool hit = i < 4;
    const std::string name = (hit ? "Hit_" : "Landing_") + std::to_string(i);
    field.effects[static_cast<size_t>(i)] =
        &AddBurst(scene, f,
                  {.name = name.c_str(),
                   .speed = hit ? 7.0f : 4.0f,
                   .gravity = {0, -6, 0},
                   .colour = hit ? Color{1, 0.95f, 0.6f, 1} : Color{0.8f, 0.4f, 0.2f, 1}});
  }
  // Takes the same scale as the marker, so camera and field agree on the size of the scene.
  const ArCameraRig rig = AddArCamera(scene, marker.transform(), kMarkerScale);
  field.camera = rig.camera;
  field.arCamera = rig.view;
  return field;
}

}  // namespace brisko
