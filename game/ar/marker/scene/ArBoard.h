#pragma once

#include <vector>

namespace brisko {

class ARCameraView;
class ARGameController;
class ARTracking;
class Camera;
class EnvManager;
class GameObject;
class Scene;
class Transform;

// What stands on the printed marker: the board with its scrolling ground,
// the lanes and spawn anchors, the character, the clean-up volumes and a
// side road; and the camera that looks at it through the AR camera.
struct ArBoard {
  Transform* marker = nullptr;  // ImageTarget, carries ARTracking
  ARTracking* tracking = nullptr;
  Transform* mainGame = nullptr;
  Transform* environment1 = nullptr;
  Transform* environment2 = nullptr;
  Transform* characterRoot = nullptr;
  std::vector<GameObject*> characters;
  Transform* positionLeft = nullptr;
  Transform* positionRight = nullptr;
  Transform* obstacleLeft = nullptr;
  Transform* obstacleRight = nullptr;
  Transform* atmSpawner = nullptr;
  Transform* spawnParent = nullptr;
  EnvManager* sideRoad = nullptr;
  Camera* camera = nullptr;
  ARCameraView* arCamera = nullptr;
};

// Builds the board; the controller it reports to is wired by the caller.
ArBoard AddArBoard(Scene& scene, ARGameController& game);

// The marker game's layers: the character meets what is spawned, the
// thrown bomb meets obstacles, the clean-up volumes meet what they take.
void SetUpArMarkerLayers();

}  // namespace brisko
