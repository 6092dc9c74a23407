#pragma once

#include "engine/ar/Subscription.h"
#include "engine/ar/TrackingStatus.h"
#include "engine/core/Component.h"

namespace brisko {

class ARGameController;
class Transform;
struct MarkerStatusChange;

// The marker's tracking handler: on the object standing for the printed
// marker, it shows what stands on the marker while the tracker sees it
// (detected, tracked or extended-tracked) and hides it when it is lost,
// and tells the game.
class ARTracking : public Component {
 public:
  ARGameController* ARgameController = nullptr;
  bool isMarkerFound = false;
  TrackingStatus m_PreviousStatus = TrackingStatus::kNoPose;
  TrackingStatus m_NewStatus = TrackingStatus::kNoPose;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // What a status change does (the tracker's handler calls it).
  void OnTrackableStateChanged(const MarkerStatusChange& change);

 private:
  void OnTrackingFound();
  void OnTrackingLost();
  // Drawn parts, volumes and interface layers under the marker, inactive ones too.
  void ShowMarkerContent(bool shown);

  Subscription mSubscription;
};

}  // namespace brisko
