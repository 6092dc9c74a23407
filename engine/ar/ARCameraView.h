#pragma once

#include <vector>

#include "engine/ar/Subscription.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brisko {

class Camera;
class Transform;

// The AR view: on the object of the scene's Camera, it runs the AR camera
// while it is enabled (a scene keeps it disabled until the camera may
// start), feeds the tracker each frame, and makes the Camera see what the
// device camera sees: the camera picture behind the scene, the lens's
// projection, and the Camera placed where the device camera is relative to
// the marker, so what stands on `marker` is drawn on the printed marker.
class ARCameraView : public Component {
 public:
  // The object standing for the printed marker: its origin is the marker's
  // centre, its ground plane (y up) the marker's face, and its scale one
  // marker width in scene units. None: the world's origin, at scale 1.
  Transform* marker = nullptr;
  // Draw the camera picture behind the scene.
  bool showPicture = true;
  // What must stay on screen (a board's corners): while the marker is seen,
  // the picture is zoomed out as far as it takes to keep these in view, with
  // bare bands beside it where the picture then ends (see CoverViewport).
  std::vector<const Transform*> keepInView;
  // A landscape viewport's zoom where the back end does not zoom further
  // itself (a device camera; see CoverViewport): what stands on the marker
  // shows larger.
  float landscapeZoom = 1;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

  // Puts `camera` where the tracker's pose says and gives it the lens (and
  // the picture): what LateUpdate does, for a camera of one's own.
  void Place(Camera& camera) const;

 private:
  // The zoom, no more than `zoom`, that keeps `keepInView` in view from
  // where `camera` stands.
  [[nodiscard]] float ZoomKeepingInView(const Camera& camera, const glm::mat4& projection, float zoom) const;

  bool mStartedHere = false;
};

}  // namespace brisko
