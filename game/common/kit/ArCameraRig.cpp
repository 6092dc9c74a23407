/*
 * Creates the AR scene's camera with its resting pose and ties its view to the marker.
 */
#include "game/common/kit/ArCameraRig.h"

#include "engine/ar/ARCameraView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace brisko {

ArCameraRig AddArCamera(Scene& scene, Transform& marker, float markerScale) {
  GameObject& object = scene.CreateObject("ARCamera");
  // Equal offsets up and back match the 45 degree pitch, so the camera looks at the scene's origin
  // from 1.9 * sqrt(2), about 2.7 marker widths.
  object.transform().SetPosition(Vector3(0, 1.9f, -1.9f) * markerScale);
  object.transform().SetLocalEulerAngles({45, 0, 0});
  auto& camera = object.AddComponent<Camera>();
  camera.nearClipPlane = 0.5f;
  camera.farClipPlane = 300;
  camera.clearFlags = Camera::Clear::kSolidColor;
  camera.backgroundColor = {0.12f, 0.12f, 0.14f, 1};
  auto& view = object.AddComponent<ARCameraView>();
  view.marker = &marker;
  return {&camera, &view};
}

}  // namespace brisko
