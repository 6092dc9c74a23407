#pragma once

namespace brisko {

class ARCameraView;
class Camera;
class Scene;
class Transform;

// The camera of an AR scene: it looks through the AR camera at `marker`
// (the object standing for the printed marker, `markerScale` scene units
// wide), over the camera picture. Until the AR camera runs it stands where
// a player holds the phone: 2.7 marker widths off, looking down at 45
// degrees.
struct ArCameraRig {
  Camera* camera = nullptr;
  ARCameraView* view = nullptr;
};

ArCameraRig AddArCamera(Scene& scene, Transform& marker, float markerScale);

}  // namespace brisko
