#include "game/ar/marker/scene/ArBoard.h"

#include <string>

#include "engine/ar/ARCameraView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "game/ar/marker/ARGameController.h"
#include "game/ar/marker/ARTracking.h"
#include "game/ar/marker/CameraBehaviour.h"
#include "game/ar/marker/EnvManager.h"
#include "game/ar/marker/ItemDestroyer.h"
#include "game/ar/marker/PlayerController.h"
#include "game/ar/marker/scene/ArMarkerTuning.h"
#include "game/ar/marker/scene/ArPictures.h"
#include "game/common/characters/CharacterLooks.h"
#include "game/common/characters/Characters.h"
#include "game/common/kit/ArCameraRig.h"
#include "game/common/kit/MeshBuilder.h"
#include "game/common/kit/SceneParts.h"

namespace brisko {

using namespace scene_parts;
namespace at = ar_marker_tuning;

namespace {

std::shared_ptr<Material> Lit(const char* name, Color colour) {
  return std::make_shared<Material>(name, ShaderKind::kLit, colour);
}

// A flat quad lying on its parent's ground plane, facing up.
GameObject& AddFloor(Scene& scene, Transform& parent, const char* name, Vector2 size, std::shared_ptr<Material> look,
                     float height = 0) {
  GameObject& floor = Child(scene, name, &parent, {0, height, 0});
  floor.transform().SetLocalEulerAngles({90, 0, 0});
  AddRenderer(floor, MakeQuadMesh(size), std::move(look));
  return floor;
}

Transform& AddAnchor(Scene& scene, Transform& parent, const char* name, Vector3 at, Vector3 angles = {0, 0, 0}) {
  GameObject& anchor = Child(scene, name, &parent, at);
  anchor.transform().SetLocalEulerAngles(angles);
  return anchor.transform();
}

// The two scrolling ground pieces: each twice as long as their spacing, so
// the board between the ends is always covered; the second a hair lower,
// so where they overlap the first is drawn.
void AddGround(Scene& scene, Transform& board, ArBoard& out) {
  GameObject& holder = Child(scene, "Environment", &board);
  holder.transform().SetLocalScale(Vector3(at::kGroundHolderScale));
  auto look = std::make_shared<Material>("ArGround", ShaderKind::kLit, kWhite);
  look->mainTexture = ArPictures::Ground();
  look->mainTextureScale = {2, 1};
  Transform* pieces[2] = {};
  for (int i = 0; i < 2; ++i) {
    GameObject& piece = Child(scene, "Ground_" + std::to_string(i + 1), &holder.transform(),
                              {-at::kGroundSpacing * static_cast<float>(i), -0.002f * static_cast<float>(i), 0});
    piece.SetLayer(at::kLayerGround);
    // The volume is one spacing long: its world width puts a recycled piece
    // right behind the other.
    AddBox(piece, {at::kGroundSpacing, 0.02f, at::kGroundWidth / at::kGroundHolderScale}, {0, -0.01f, 0});
    AddFloor(scene, piece.transform(), "Surface", {2 * at::kGroundSpacing, at::kGroundWidth / at::kGroundHolderScale},
             look);
    pieces[i] = &piece.transform();
  }
  out.environment1 = pieces[0];
  out.environment2 = pieces[1];
  // The bed under the scrolling pieces, as long as they always cover.
  AddFloor(scene, board, "GroundBed", {2 * at::kGroundSpacing * at::kGroundHolderScale, at::kGroundWidth},
           Lit("ArGroundBed", {0.2f, 0.21f, 0.25f, 1}), -0.05f);
}

// The spawn gate the obstacles come out of, and a low kerb along each side.
void AddBoardDecor(Scene& scene, Transform& board) {
  MeshBuilder gate("ArSpawnGate");
  const Color stone{0.55f, 0.45f, 0.35f, 1};
  gate.Box({0, 1.4f, -3.2f}, {0.8f, 2.8f, 0.6f}, stone);
  gate.Box({0, 1.4f, 3.2f}, {0.8f, 2.8f, 0.6f}, stone);
  gate.Box({0, 2.95f, 0}, {0.8f, 0.5f, 7.0f}, {0.85f, 0.3f, 0.2f, 1});
  GameObject& gateObject = Child(scene, "SpawnGate", &board, {at::kSpawnX - 0.6f, 0, 0});
  AddRenderer(gateObject, gate.Finish(), Lit("ArProps", kWhite));
  MeshBuilder kerbs("ArKerbs");
  const float length = 2 * at::kGroundSpacing * at::kGroundHolderScale;
  kerbs.Box({0, 0.15f, -3.25f}, {length, 0.3f, 0.3f}, {0.9f, 0.9f, 0.85f, 1});
  kerbs.Box({0, 0.15f, 3.25f}, {length, 0.3f, 0.3f}, {0.9f, 0.9f, 0.85f, 1});
  AddRenderer(Child(scene, "Kerbs", &board), kerbs.Finish(), Lit("ArKerbs", kWhite));
}

void AddCharacterRoot(Scene& scene, Transform& board, ARGameController& game, ArBoard& out) {
  GameObject& root = Child(scene, "CharacterRoot", &board, {at::kCharacterX, 0, -at::kLaneZ});
  root.SetLayer(at::kLayerPlayer);
  AddBox(root, {0.7f, 1.4f, 0.8f}, {0, 0.7f, 0}, true);  // a trigger: it meets solid bodies too
  root.AddComponent<PlayerController>().gameController = &game;
  out.characterRoot = &root.transform();
  // The characters stand with their heads along their -z; here up is +y.
  GameObject& stand = Child(scene, "Characters", &root.transform());
  stand.transform().SetLocalEulerAngles({90, 0, 0});
  stand.transform().SetLocalScale(Vector3(2.2f));
  const CharacterLooks looks = CharacterLooks::Make();
  for (int id = 0; id < kCharacterCount; ++id) {
    out.characters.push_back(AddCharacter(scene, stand.transform(), id, looks).root);
  }
}

void AddCleanUp(Scene& scene, Transform& board) {
  // Solid: what is spawned is a solid body, so they meet by collision.
  GameObject& behind = Child(scene, "ItemDestroyer", &board, {at::kCleanUpX, 1, 0});
  behind.SetLayer(at::kLayerCleanUp);
  AddBox(behind, {0.6f, 4, 7}).isTrigger = false;
  behind.AddComponent<ItemDestroyer>();
  GameObject& beyond = Child(scene, "ThrownBombDestroyer", &board, {at::kFarCleanUpX, 1, 0});
  beyond.SetLayer(at::kLayerCleanUp);
  AddBox(beyond, {0.6f, 4, 7});
  beyond.AddComponent<ItemDestroyer>().tags = {"thrown"};
}

// A little crossroad beyond the spawn gate: the side road of EnvManager,
// with its passing obstacles and now and then a cash machine.
void AddSideRoad(Scene& scene, Transform& board, ArBoard& out) {
  GameObject& holder = Child(scene, "SideRoad", &board, {at::kSpawnX - 2.4f, 0.01f, 0});
  holder.transform().SetLocalScale(Vector3(0.42f));
  GameObject& root = Child(scene, "RoadRoot", &holder.transform(), {0, 0.5f, 0});
  root.transform().SetLocalEulerAngles({-90, 0, 0});
  root.transform().SetLocalScale(Vector3(0.5f));
  auto road = std::make_shared<Material>("ArSideRoad", ShaderKind::kLit, kWhite);
  road->mainTexture = ArPictures::SideRoad();
  road->mainTextureScale = {1, 4};
  // Under the road root, +z is up; the markers run 1.2 below its plane.
  GameObject& surface = Child(scene, "Surface", &root.transform(), {0, -7.5f, -1.05f});
  surface.transform().SetLocalEulerAngles({0, 180, 0});
  AddRenderer(surface, MakeQuadMesh({26, 17}), road);

  auto& env = holder.AddComponent<EnvManager>();
  env.RootT = &root.transform();
  env.RoadMat = road;
  env.Run = true;
  env.TickLimit = 150;
  env.NewTickLimit = 110;
  env.Speed = 15.0f / static_cast<float>(env.TickLimit);
  Transform* points[4] = {};
  for (int k = 0; k < 4; ++k) {
    points[k] = &Child(scene, "Point_" + std::to_string(k), &root.transform()).transform();
  }
  env.Point_0 = points[0];
  env.Point_1 = points[1];
  env.Point_2 = points[2];
  env.Point_3 = points[3];
  auto car = [&](const char* name, Color colour) -> Transform& {
    GameObject& object = Child(scene, name, &root.transform(), {0, -18, 0});
    MeshBuilder mesh(name);
    mesh.Box({0, 0, -0.15f}, {2.2f, 3.4f, 1.8f}, colour);
    mesh.Box({0, -0.3f, 1.15f}, {1.9f, 1.8f, 0.8f}, {0.75f, 0.85f, 0.95f, 1});
    AddRenderer(object, mesh.Finish(), Lit("ArSideCar", kWhite));
    return object.transform();
  };
  env.Ob_1 = &car("SideCar_1", {0.9f, 0.75f, 0.1f, 1});
  env.Ob_3 = &car("SideCar_3", {0.2f, 0.65f, 0.85f, 1});
  GameObject& atm = Child(scene, "SideCashMachine", &root.transform(), {0, -18, 0});
  MeshBuilder atmMesh("ArSideCashMachine");
  atmMesh.Box({0, 0, 0.7f}, {0.6f, 0.4f, 1.2f}, {0.2f, 0.55f, 0.25f, 1});
  AddRenderer(atm, atmMesh.Finish(), Lit("ArSideCashMachine", kWhite));
  env.Atm_T = &atm.transform();
  env.Init(1);
  out.sideRoad = &env;
}

}  // namespace

void SetUpArMarkerLayers() {
  const int ours[] = {at::kLayerPlayer, at::kLayerSpawned, at::kLayerGround, at::kLayerCleanUp, at::kLayerThrown};
  for (int a : ours) {
    for (int b = 0; b < 32; ++b) Physics::IgnoreLayerCollision(a, b, true);
  }
  Physics::IgnoreLayerCollision(at::kLayerPlayer, at::kLayerSpawned, false);
  Physics::IgnoreLayerCollision(at::kLayerThrown, at::kLayerSpawned, false);
  Physics::IgnoreLayerCollision(at::kLayerCleanUp, at::kLayerSpawned, false);
  Physics::IgnoreLayerCollision(at::kLayerCleanUp, at::kLayerThrown, false);
}

ArBoard AddArBoard(Scene& scene, ARGameController& game) {
  ArBoard board;
  GameObject& marker = scene.CreateObject("ImageTarget");
  marker.transform().SetLocalScale(Vector3(at::kMarkerScale));
  board.marker = &marker.transform();
  auto& tracking = marker.AddComponent<ARTracking>();
  tracking.ARgameController = &game;
  board.tracking = &tracking;

  GameObject& main = Child(scene, "MainGame", board.marker, {0, 0.012f, 0});
  main.transform().SetLocalScale(Vector3(at::kBoardScale));
  board.mainGame = &main.transform();
  Transform& b = *board.mainGame;

  AddGround(scene, b, board);
  AddBoardDecor(scene, b);
  board.positionLeft = &AddAnchor(scene, b, "PositionLeft", {at::kCharacterX, 0, -at::kLaneZ});
  board.positionRight = &AddAnchor(scene, b, "PositionRight", {at::kCharacterX, 0, at::kLaneZ});
  // Spawned things travel along their up axis: turned so that it points
  // down the board, towards the character.
  board.obstacleLeft = &AddAnchor(scene, b, "ObstacleLeft", {at::kSpawnX, 0, -at::kLaneZ}, {0, 0, -90});
  board.obstacleRight = &AddAnchor(scene, b, "ObstacleRight", {at::kSpawnX, 0, at::kLaneZ}, {0, 0, -90});
  board.atmSpawner = &AddAnchor(scene, b, "ATMSpawner", {at::kSpawnX, 0, at::kLaneZ}, {0, 0, -90});
  board.spawnParent = &Child(scene, "SpawnParent", &b).transform();
  AddCharacterRoot(scene, b, game, board);
  AddCleanUp(scene, b);
  AddSideRoad(scene, b, board);
  // Off until the start of play switches it on.
  const ArCameraRig rig = AddArCamera(scene, *board.marker, at::kMarkerScale);
  rig.view->SetEnabled(false);
  rig.view->landscapeZoom = at::kLandscapeZoom;
  // The ground's four corners: the whole board, its spawn end too.
  const float halfLength = at::kGroundSpacing * at::kGroundHolderScale;
  for (const float x : {-halfLength, halfLength}) {
    for (const float z : {-at::kGroundWidth / 2, at::kGroundWidth / 2}) {
      rig.view->keepInView.push_back(&AddAnchor(scene, b, "BoardCorner", {x, 0, z}));
    }
  }
  rig.view->gameObject().AddComponent<CameraBehaviour>();
  board.camera = rig.camera;
  board.arCamera = rig.view;
  return board;
}

}  // namespace brisko
