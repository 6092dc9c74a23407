/*
 * Plays the two AR games by queueing finger taps in Input, at most one new tap a frame. Frame
 * lifts the finger of the frame before, or else looks up the game's controller in the scene and
 * hands over to that game's player. Marker game moves are also spaced by mLastMove, while menu,
 * wheel and shooter taps are not.
 */
#include "app/autopilot/ArAutopilot.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectLayout.h"
#include "game/ar/marker/ARGameController.h"
#include "game/ar/marker/ARTracking.h"
#include "game/ar/shooter/Faller.h"
#include "game/ar/shooter/TriGameController.h"

namespace brisko {

namespace {

constexpr int kFramesBetweenMoves = 12;
constexpr float kLookAhead = 7;    // board units ahead of the character it reacts to
constexpr float kLaneHalf = 0.6f;  // how near a lane's middle counts as in it

ARGameController* MarkerGame(const Scene& scene) {
  const GameObject* object = scene.Find("ARGameController");
  return object != nullptr ? object->GetComponent<ARGameController>() : nullptr;
}

TriGameController* Shooter(const Scene& scene) {
  const GameObject* object = scene.Find("TriGameController");
  return object != nullptr ? object->GetComponent<TriGameController>() : nullptr;
}

}  // namespace

bool ArAutopilot::Plays(const Scene& scene) { return MarkerGame(scene) != nullptr || Shooter(scene) != nullptr; }

void ArAutopilot::Frame(std::int64_t frame) {
  // A finger put down last frame lifts now: every press is a whole tap.
  if (mFingerDown) {
    // The lift lands at the current mouse position, so each tap queues a mouse move along with its
    // touch down; without that the lift could come somewhere else.
    Input::QueueTouchUp(Input::mousePosition());
    mFingerDown = false;
    return;
  }
  if (MarkerGame(mScene) != nullptr) PlayMarkerGame(frame);
  if (Shooter(mScene) != nullptr) PlayShooter(frame);
}

bool ArAutopilot::Press(const char* path) {
  const GameObject* object = mScene.Find(path);
  if (object == nullptr || !object->activeInHierarchy()) return false;
  const auto* rect = object->GetComponent<RectLayout>();
  if (rect == nullptr) return false;
  // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre.
  const auto corners = rect->ScreenCorners();
  const Vector2 centre = (corners[0] + corners[2]) * 0.5f;
  Input::QueueMouseMove(centre);
  Input::QueueTouchDown(centre);
  mFingerDown = true;
  return true;
}

// Uses the controller unchecked, as Frame calls this only after finding it; PlayShooter relies on
// the same check.
void ArAutopilot::PlayMarkerGame(std::int64_t frame) {
  ARGameController& game = *MarkerGame(mScene);
  if (game.isDead) return;
  // Press fails on a hidden element, so these are tried in order of preference and skipping is the
  // last resort.
  if (game.isWheel) {
    if (Press("Canvas/GameWheelPanel/SpinButton")) return;
    if (Press("Canvas/RewardPanel/PlayOnButton")) return;
    Press("Canvas/GameWheelPanel/SkipButton");
    return;
  }
  if (!ARGameController::isPlaying) {
    if (!game.isCount && game.ARHandler != nullptr && game.ARHandler->isMarkerFound) Press("Canvas/BtnGameSTart");
    return;
  }
  if (frame - mLastMove < kFramesBetweenMoves) return;
  // What comes down each lane soonest, in board units ahead of the character.
  const float x = game.CharacterRoot->localPosition().x;
  // CharacterPosition counts lanes from 1 (left) and 2 (right), so slot 0 is only a filler.
  const float laneZ[3] = {0, game.PositionLeft->localPosition().z, game.PositionRight->localPosition().z};
  float obstacle[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                       std::numeric_limits<float>::max()};
  float pickup[3] = {obstacle[0], obstacle[1], obstacle[2]};
  for (GameObject* thing : game.SpawnedObjects()) {
    const Vector3 at = game.SpawnParent->InverseTransformPoint(thing->transform().position());
    const float ahead = x - at.x;
    // Things up to half a unit past the character still count, as they may still touch it.
    if (ahead < -0.5f || ahead > kLookAhead) continue;
    for (int lane = 1; lane <= 2; ++lane) {
      if (std::abs(at.z - laneZ[lane]) > kLaneHalf) continue;
      // The tag "item" marks what must be avoided; other tags count as pickups, except "thrown",
      // which is left out altogether.
      float& nearest = thing->CompareTag("item") ? obstacle[lane] : pickup[lane];
      if (!thing->CompareTag("thrown")) nearest = std::min(nearest, ahead);
    }
  }
  const int here = game.CharacterPosition;
  const int there = here == 1 ? 2 : 1;
  // Blocked means an obstacle nearer than 4.2 units (7 * 0.6). With one at 3 here and the other
  // lane's nearest at 5, it changes lane; with the other's at 2, it throws a bomb if it has one.
  const bool blocked = obstacle[here] < kLookAhead * 0.6f;
  const bool otherFree = obstacle[there] > 2.5f;
  // Changes lane for a pickup only if it comes before that lane's next obstacle and this lane has
  // none in range.
  const bool wantPickup = pickup[there] < kLookAhead && obstacle[there] > pickup[there] && !(pickup[here] < kLookAhead);
  if ((blocked && otherFree) || (wantPickup && !blocked && obstacle[there] > 2.5f)) {
    Press("Canvas/HUD/LaneButton");
    mLastMove = frame;
  } else if (blocked && game.bombs > 0) {
    Press("Canvas/HUD/BombButton");
    mLastMove = frame;
  }
}

void ArAutopilot::PlayShooter(std::int64_t /*frame*/) {
  TriGameController& game = *Shooter(mScene);
  if (game.gameOver()) return;
  if (!game.Playing) {
    Press("Canvas/StartButton");
    return;
  }
  const Faller* lowest = nullptr;
  for (const Faller* faller : game.mFallerAry) {
    if (faller == nullptr || !faller->falling() || faller->ob_T == Faller::OB_T::bomb) continue;
    // A larger mSmoothStep is further down: of fallers at 0.4 and 0.7 the second is chosen, and it
    // is tapped because it has reached 0.5.
    if (lowest == nullptr || faller->mSmoothStep > lowest->mSmoothStep) lowest = faller;
  }
  // Half way down: a player's eye takes a moment.
  if (lowest == nullptr || lowest->mSmoothStep < 0.5f || game.Cam == nullptr) return;
  const Vector3 on = game.Cam->WorldToScreenPoint(lowest->transform().position());
  Input::QueueMouseMove({on.x, on.y});
  Input::QueueTouchDown({on.x, on.y});
  mFingerDown = true;
}

}  // namespace brisko
