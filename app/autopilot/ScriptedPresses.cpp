#include "app/autopilot/ScriptedPresses.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Selectable.h"

namespace brisko {

namespace {

// Frames between a lift and the next press, so what the press opened has
// woken (and its buttons have started their fade).
constexpr int kFramesBetweenPresses = 3;

}  // namespace

void ScriptedPresses::Frame(const Scene& scene) {
  if (mFingerDown) {
    Input::QueueTouchUp(Input::mousePosition());
    mFingerDown = false;
    mSettleFrames = kFramesBetweenPresses;
    return;
  }
  if (mSettleFrames > 0) {
    --mSettleFrames;
    return;
  }
  if (mNext >= mPaths.size()) return;
  const GameObject* object = scene.Find(mPaths[mNext]);
  if (object == nullptr || !object->activeInHierarchy()) return;
  const auto* widget = object->GetComponent<Selectable>();
  const auto* rect = object->GetComponent<RectLayout>();
  if (widget == nullptr || rect == nullptr || !widget->IsInteractable()) return;
  const auto corners = rect->ScreenCorners();
  const Vector2 centre = (corners[0] + corners[2]) * 0.5f;
  Input::QueueMouseMove(centre);
  Input::QueueTouchDown(centre);
  mFingerDown = true;
  ++mNext;
}

}  // namespace brisko
