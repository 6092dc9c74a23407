/*
 * Builds the marker game scene for a test and drives it in fixed steps, with a simulated backend
 * in place of a real camera. Open resets the global state, installs the backend, loads the scene
 * and looks up the controllers the tests use; the other helpers rely on those pointers. A run
 * starts with ShowMarker, because the start button only appears for a marker in view, and then
 * StartAndCount.
 */
#include "tests/game/ar/MarkerGameFixture.h"

#include "engine/ar/ARCamera.h"
#include "engine/ar/ARTracker.h"
#include "engine/ar/SimulatedARBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/net/GameHttp.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/render/Screen.h"
#include "game/ar/marker/ARGameController.h"
#include "game/ar/marker/ARWheel.h"
#include "game/ar/marker/GameController.h"
#include "game/ar/marker/scene/ArMarkerScene.h"
#include "game/ar/marker/scene/ArMarkerTuning.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"

namespace brisko::testing {

// The resets come before the load so that nothing from an earlier test reaches the new scene, and
// the fixed seed makes random draws repeat from run to run.
void MarkerGameTest::Open(const GameSettings* settings, bool harmless) {
  SetLogQuiet(true);
  Time::Reset();
  Screen::Reset();
  Random::InitState(11);
  InstallGamePrefs(nullptr);
  LoadGameState(GamePrefs());
  ScoreManager::isReview = false;
  ARCamera::Reset();
  auto backend = std::make_unique<SimulatedARBackend>();
  backend->toggleKey.reset();
  // Kept before the move hands the backend over, so ShowMarker can still reach it.
  mMarker = backend.get();
  ARCamera::Install(std::move(backend));
  mDriver = std::make_unique<UiDriver>(mEngine);
  if (settings != nullptr) {
    mEngine.AddModule(mPolling);
    mEngine.AddModule(mSettling);
  }
  RegisterArMarkerScene(mEngine.scenes(), settings);
  mEngine.scenes().Register(ToInt(SceneIndex::kMainMenu), "MainMenu", [](Scene& s) { s.CreateObject("UIManager"); });
  ASSERT_TRUE(mEngine.scenes().LoadNow(ToInt(SceneIndex::kArMarkerGame)));
  // With these layers ignoring each other, obstacles pass through the character and a long run
  // cannot end by accident.
  if (harmless) Physics::IgnoreLayerCollision(ar_marker_tuning::kLayerPlayer, ar_marker_tuning::kLayerSpawned, true);
  Scene& scene = *SceneManager::ActiveScene();
  game = scene.Find("ARGameController")->GetComponent<ARGameController>();
  flow = GameController::Instance();
  wheel = scene.Find("Canvas/GameWheelPanel/GameWheel")->GetComponent<ARWheel>();
  Step();
}

void MarkerGameTest::TearDown() {
  mEngine.Shutdown();
  mDriver.reset();
  InstallGameHttp(nullptr);
}

void MarkerGameTest::ShowMarker(bool shown) {
  mMarker->SetMarkerVisible(shown);
  Step(2);  // detected, then tracked
}

void MarkerGameTest::StartAndCount() {
  ASSERT_TRUE(mDriver->Press("Canvas/BtnGameSTart")) << mDriver->lastError();
  // 155 steps, a tenth of a second more than the countdown takes.
  StepSeconds(3.1);
  ASSERT_TRUE(ARGameController::isPlaying);
}

bool MarkerGameTest::StartButtonShown() const {
  const GameObject* button = mDriver->Find("Canvas/BtnGameSTart");
  return button != nullptr && button->activeInHierarchy();
}

std::vector<GameObject*> MarkerGameTest::Spawned(const std::string& tag) const {
  std::vector<GameObject*> tagged;
  for (GameObject* object : game->SpawnedObjects()) {
    if (object->CompareTag(tag)) tagged.push_back(object);
  }
  return tagged;
}

}  // namespace brisko::testing
