/*
 * Registers one focus function for both the camera's start and its resume, and cancels both
 * subscriptions when the component is destroyed.
 */
#include "game/ar/marker/CameraBehaviour.h"

#include "engine/ar/ARCamera.h"

namespace brisko {

namespace {
void FocusContinuously() { ARCamera::SetFocusMode(FocusMode::kContinuousAuto); }
}  // namespace

void CameraBehaviour::Awake() {
  mStarted = ARCamera::OnStarted(FocusContinuously);
  mResumed = ARCamera::OnResumed(FocusContinuously);
}

void CameraBehaviour::OnDestroy() {
  mStarted.Cancel();
  mResumed.Cancel();
}

}  // namespace brisko
