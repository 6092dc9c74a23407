/*
 * Maps the tag of whatever the character touches to one call on the game controller; an object
 * with any other tag is only logged.
 */
#include "ar/marker/PlayerController.h"

#include "ar/marker/ARGameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"

namespace brisko {

void PlayerController::Awake() { Required(gameController, "gameController"); }

void PlayerController::OnTriggerEnter(Collider& other) {
  GameObject& touched = other.gameObject();
  LogDebug("AR player touched {}", touched.name());
  if (gameController == nullptr) return;
  if (touched.CompareTag("item")) {
    // An item stays in the scene; objects with the other three tags are destroyed before the
    // controller is told.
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
