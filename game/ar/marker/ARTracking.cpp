/*
 * Turns tracker status changes into what is visible on the marker and what the game is told. The
 * subscription taken in Awake feeds OnTrackableStateChanged, which picks the found or the lost
 * path. Both paths switch the marker's content first, then call the game controller, and only then
 * update isMarkerFound, so during that call the flag still holds its earlier value.
 */
#include "game/ar/marker/ARTracking.h"

#include <vector>

#include "engine/ar/ARTracker.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "game/ar/marker/ARGameController.h"

namespace brisko {

namespace {
template <class T>
void EnableAll(const GameObject& root, bool enabled) {
  std::vector<T*> found;
  root.GetComponentsInChildren(found, true);
  for (T* c : found) c->SetEnabled(enabled);
}
}  // namespace

void ARTracking::Awake() {
  Required(ARgameController, "ARgameController");
  mSubscription = ARTracker::RegisterStatusHandler([this](const MarkerStatusChange& c) { OnTrackableStateChanged(c); });
}

// Once everything under the marker is awake: the scene opens with the marker unseen.
void ARTracking::Start() { ShowMarkerContent(false); }

// The handler captures this, so it must not outlive the component.
void ARTracking::OnDestroy() { mSubscription.Cancel(); }

void ARTracking::OnTrackableStateChanged(const MarkerStatusChange& change) {
  m_PreviousStatus = change.previous;
  m_NewStatus = change.current;
  if (IsFound(change.current)) {
    LogInfo("Trackable {} found", change.markerName);
    OnTrackingFound();
  } else {
    // Only a loss straight from kTracked is logged; the content is hidden whatever the previous
    // status was.
    if (change.previous == TrackingStatus::kTracked) LogInfo("Trackable {} lost", change.markerName);
    OnTrackingLost();
  }
}

void ARTracking::OnTrackingFound() {
  ShowMarkerContent(true);
  if (ARgameController != nullptr) ARgameController->MarkerFound();
  isMarkerFound = true;
}

void ARTracking::OnTrackingLost() {
  ShowMarkerContent(false);
  if (ARgameController != nullptr) ARgameController->MarkerLost();
  isMarkerFound = false;
}

void ARTracking::ShowMarkerContent(bool shown) {
  const GameObject& marker = gameObject();
  // Components are switched, not objects, so each object's own active flag is left as the game set
  // it.
  EnableAll<MeshRenderer>(marker, shown);
  EnableAll<ParticleEmitter>(marker, shown);
  EnableAll<Collider>(marker, shown);
  EnableAll<Canvas>(marker, shown);
}

}  // namespace brisko
