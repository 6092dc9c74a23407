/*
 * Taps its way through the game over panels, one button at a time. A call to Frame either lifts
 * the finger an earlier call put down or, when nothing is under way, asks Choose for a button and
 * presses it if it is on show and interactable. The pressed button is remembered between calls, so
 * a tap spans two of them. Lifting off either score button marks the run as being left, after
 * which no new press starts.
 */
#include "app/autopilot/GameOverPilot.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectLayout.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/InputManager.h"

namespace brisko {

namespace {

// Revivals is text: "2" gives 2, while empty or non-numeric text leaves the count at 0.
int RevivesUsed(const InputManager& input) {
  int used = 0;
  std::from_chars(input.Revivals.data(), input.Revivals.data() + input.Revivals.size(), used);
  return used;
}

int StoredLives(InputManager::RevType type) {
  switch (type) {
    case InputManager::RevType::DrawPoints: return ScoreManager::DrawPointReviveCount();
    case InputManager::RevType::DataPack: return ScoreManager::DataPackReviveCount();
    case InputManager::RevType::ScratchCard: break;
  }
  return ScoreManager::ScractchCardReviveCount();
}

bool Pressable(const GameObject* button) {
  if (button == nullptr || !button->activeInHierarchy()) return false;
  const auto* b = button->GetComponent<Button>();
  return b != nullptr && b->interactable;
}

}  // namespace

GameOverPilot::GameOverPilot(Scene& scene)
    : mLerp(LerpMover::Instance()),
      mStoredLife(scene.Find("Canvas/PanelGameOverRevive/ReviveWithPoints")),
      mCoins(scene.Find("Canvas/PanelGameOver/FilterCoins")),
      mScore(scene.Find("Canvas/PanelGameOver/ScoreButton")),
      mScoreFromStored(scene.Find("Canvas/PanelGameOverRevive/ScoreButton")),
      mErrorClose(scene.Find("Canvas/ServiceErrorDialog/CloseButton")) {
  if (GameObject* controls = scene.Find("InputManager")) mInput = controls->GetComponent<InputManager>();
}

// Needs mLerp and mInput to be non-null, which Frame checks first.
bool GameOverPilot::Busy() const {
  return mLeaving || (mInput->LoadingAnimation != nullptr && mInput->LoadingAnimation->activeSelf()) ||
         mLerp->RiseUp() < 10;
}

// A pressable error dialog button comes first, then the stored-life panel, then the coin panel;
// null when none of them is showing.
GameObject* GameOverPilot::Choose() const {
  if (Pressable(mErrorClose)) return mErrorClose;
  const bool revivesLeft = RevivesUsed(*mInput) < InputManager::MaxRevivals;
  const bool storedOffer = mLerp->wiring().GameOverPanelRevive != nullptr &&
                           mLerp->wiring().GameOverPanelRevive->activeSelf();
  if (storedOffer) {
    return revivesLeft && StoredLives(mInput->revType) > 0 ? mStoredLife : mScoreFromStored;
  }
  if (mLerp->wiring().GameOverPanel == nullptr || !mLerp->wiring().GameOverPanel->activeSelf()) return nullptr;
  // A revive count of 2 makes the price 2000; the strict comparison below then asks for more than
  // 2000 coins across both counts.
  const int price = ScoreManager::CoinReviveCount() * 1000;
  const bool affordable = price < ScoreManager::CoinCount() + ScoreManager::RemainingCoinCount();
  return revivesLeft && affordable ? mCoins : mScore;
}

bool GameOverPilot::Frame(std::int64_t frame, TouchScript* record) {
  if (mLerp == nullptr || mInput == nullptr) return false;
  // The lift comes before the Busy check, so a finger already down is raised even if something has
  // started loading since.
  if (mTapped != nullptr) {
    GameObject& button = *mTapped;
    Queue(frame, TouchScript::Kind::kUp, button, record);
    mLeaving = mLeaving || &button == mScore || &button == mScoreFromStored;
    mTapped = nullptr;
    return true;
  }
  if (Busy()) return false;
  GameObject* choice = Choose();
  if (!Pressable(choice)) return false;
  Queue(frame, TouchScript::Kind::kDown, *choice, record);
  mTapped = choice;
  return true;
}

void GameOverPilot::Queue(std::int64_t frame, TouchScript::Kind kind, GameObject& button, TouchScript* record) {
  const auto corners = button.GetComponent<RectLayout>()->ScreenCorners();
  // Opposite corners average to the middle: (100, 200) and (300, 260) give (200, 230).
  const Vector2 centre = (corners[0] + corners[2]) * 0.5f;
  if (kind == TouchScript::Kind::kDown) {
    Input::QueueTouchDown(centre);
  } else {
    Input::QueueTouchUp(centre);
  }
  if (record != nullptr) record->Add(frame, kind, centre);
}

}  // namespace brisko
