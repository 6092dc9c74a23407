/*
 * Handles a bomb's single hit. The trigger destroys the obstacle, starts the explosion and the
 * sound, and switches off the bomb's own meshes and volume. A task then destroys the whole object
 * half a second later, because the explosion is part of the bomb and would vanish with it.
 */
#include "game/ar/marker/Bomb.h"

#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/task/Waits.h"
#include "game/common/sound/AudioManager.h"

namespace brisko {

namespace {
constexpr double kExplosionSeconds = 0.5;
}  // namespace

void Bomb::Awake() {
  GameObject* holder = scene().Find("AudioManager");
  audioManager = holder != nullptr ? holder->GetComponent<AudioManager>() : nullptr;
}

// A cloned bomb must switch on its own explosion, not the one of the bomb it was copied from.
void Bomb::RemapReferences(const CloneMap& map) { map.Remap(particle); }

void Bomb::OnTriggerEnter(Collider& other) {
  // Objects without the "item" tag neither set off the bomb nor use up its one hit.
  if (mExploded || !other.gameObject().CompareTag("item")) return;
  mExploded = true;
  scene().Destroy(other.gameObject());
  if (particle != nullptr) particle->SetActive(true);
  if (audioManager != nullptr) audioManager->Play_Bomb();
  std::vector<MeshRenderer*> looks;
  gameObject().GetComponentsInChildren(looks);
  for (MeshRenderer* look : looks) look->SetEnabled(false);
  // Off at once, so a second obstacle touching it in the same step stays.
  if (auto* volume = gameObject().GetComponent<Collider>()) volume->SetEnabled(false);
  StartTask(bomb());
}

Task Bomb::bomb() {
  co_await WaitSeconds(kExplosionSeconds);
  scene().Destroy(gameObject());
}

}  // namespace brisko
