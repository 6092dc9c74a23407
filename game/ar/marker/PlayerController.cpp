/*
 * Sorts what the character touches by tag and passes the outcome to the game controller. Other
 * tags are logged and otherwise ignored.
 */
#include "game/ar/marker/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/ar/marker/ARGameController.h"

namespace brisko {

void PlayerController::Awake() { Required(gameController, "gameController"); }

void PlayerController::OnTriggerEnter(Collider& other) {
  GameObject& touched = other.gameObject();
  LogDebug("AR player touched {}", touched.name());
  // Without a controller nothing is destroyed either, so pickups stay where they are.
  if (gameController == nullptr) return;
  if (touched.CompareTag("item")) {
    // The obstacle is left in the scene; the other three kinds are removed before the controller
    // is told.
    gameController->EndGame();
  } else if (touched.CompareTag("atm")) {
    scene().Destroy(touched);
    gameController->MidGame();
  } else if (touched.CompareTag("bomb")) {
    scene().Destroy(touched);
    gameController->getBomb();
  } else if (touched.CompareTag("diamond")) {
    scene().Destroy(touched);
    gameController->getDiamond();
  }
}

}  // namespace brisko
