/*
 * Holds the one AR camera of the process and passes calls on to its back end. Start and Stop
 * bracket the run; in between, Update polls for a frame and hands it to ARTracker, which is also
 * told when the camera stops or pauses. Flags are changed before handlers are called, so a handler
 * that asks for the camera's state gets the new one.
 */
#include "engine/ar/ARCamera.h"

#include "engine/ar/ARTracker.h"
#include "engine/ar/HandlerList.h"
#include "engine/ar/SimulatedARBackend.h"
#include "engine/core/FreshStart.h"
#include "engine/log/Log.h"

namespace brisko {

namespace {
struct CameraState {
  std::unique_ptr<ARBackend> backend = std::make_unique<SimulatedARBackend>();
  bool started = false;
  bool paused = false;
  FocusMode focus = FocusMode::kFixed;
  HandlerList<> startedHandlers;
  HandlerList<> resumedHandlers;
};
CameraState& State() {
  static CameraState state;
  return state;
}
}  // namespace

void ARCamera::Install(std::unique_ptr<ARBackend> backend) {
  // The old back end must be stopped before the assignment destroys it, and the tracker loses the
  // marker that came from it.
  Stop();
  // A null argument falls back to the simulation, so the pointer is never empty and other methods
  // use it unchecked.
  State().backend = backend ? std::move(backend) : std::make_unique<SimulatedARBackend>();
}

ARBackend& ARCamera::Backend() { return *State().backend; }

bool ARCamera::Start() {
  CameraState& s = State();
  // Starting twice is harmless: the started handlers are not called again.
  if (s.started) return true;
  std::string error;
  if (!s.backend->Start(&error)) {
    LogError("The AR camera did not start: {}", error);
    return false;
  }
  s.started = true;
  s.paused = false;
  s.startedHandlers.Call();
  return true;
}

void ARCamera::Stop() {
  CameraState& s = State();
  if (!s.started) return;
  s.backend->Stop();
  s.started = false;
  s.paused = false;
  ARTracker::ReportCameraOff();
}

void ARCamera::Pause(bool paused) {
  CameraState& s = State();
  // Repeated calls are dropped, so the resumed handlers run once per real resume. A pause before
  // the start is not remembered.
  if (!s.started || paused == s.paused) return;
  s.paused = paused;
  s.backend->SetPaused(paused);
  if (paused) {
    ARTracker::ReportCameraOff();
  } else {
    s.resumedHandlers.Call();
  }
}

bool ARCamera::isStarted() { return State().started; }
bool ARCamera::isPaused() { return State().paused; }

bool ARCamera::SetFocusMode(FocusMode mode) {
  State().focus = mode;
  return State().backend->SetFocusMode(mode);
}

FocusMode ARCamera::focusMode() { return State().focus; }

Subscription ARCamera::OnStarted(std::function<void()> handler) {
  return State().startedHandlers.Add(std::move(handler));
}
Subscription ARCamera::OnResumed(std::function<void()> handler) {
  return State().resumedHandlers.Add(std::move(handler));
}

void ARCamera::Update() {
  CameraState& s = State();
  if (!s.started || s.paused) return;
  ARFrame frame;
  std::string error;
  switch (s.backend->Poll(frame, &error)) {
    case ARBackend::PollResult::kNothingNew: return;
    case ARBackend::PollResult::kFrame:
      ARTracker::ReportFrame(frame, s.backend->missedFramesBeforeLost(), s.backend->markerName());
      return;
    case ARBackend::PollResult::kSourceFailed:
      LogError("The AR camera stopped: {}", error);
      // A source that has ended would fail on each later poll; stopping logs it once and loses the
      // marker.
      Stop();
      return;
  }
}

std::shared_ptr<Texture> ARCamera::picture() { return State().backend->picture(); }
const CameraIntrinsics& ARCamera::intrinsics() { return State().backend->intrinsics(); }

void ARCamera::Reset() {
  // Stopping comes first, while the handlers still exist, so tracker handlers hear the loss before
  // both states are replaced.
  Install(nullptr);
  State() = CameraState{};
  ARTracker::Reset();
}
[[maybe_unused]] static const bool kCameraResetForFreshStart = ResetForFreshStart(&ARCamera::Reset);

}  // namespace brisko
