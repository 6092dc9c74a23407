/*
 * Ties the AR camera's run to this component and lines up the scene Camera with the device camera.
 * Update fetches and reports the newest frame; LateUpdate then calls Place, which reads the
 * tracker's pose and the lens. Place sets the position and rotation first, since the zoom that
 * keeps points in view is measured from there, and then the projection and picture.
 */
#include "engine/ar/ARCameraView.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ar/ARCamera.h"
#include "engine/ar/ARTracker.h"
#include "engine/ar/LensProjection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace brisko {

// Start also returns true for a camera that was already running, so OnDisable stops that one as
// well.
void ARCameraView::OnEnable() { mStartedHere = ARCamera::Start(); }

void ARCameraView::OnDisable() {
  if (mStartedHere) ARCamera::Stop();
  mStartedHere = false;
}

void ARCameraView::Update() { ARCamera::Update(); }

void ARCameraView::LateUpdate() {
  if (Camera* camera = gameObject().GetComponent<Camera>()) Place(*camera);
}

void ARCameraView::OnApplicationPause(bool paused) { ARCamera::Pause(paused); }

void ARCameraView::Place(Camera& camera) const {
  const CameraIntrinsics& lens = ARCamera::intrinsics();
  // Without a running camera or a usable lens, the Camera keeps its last placement, projection and
  // picture.
  if (!ARCamera::isStarted() || !lens.valid()) return;

  // At least one pixel, so an empty or minimized window cannot cause a division by zero.
  const float viewportWidth = std::max(camera.viewport.width * static_cast<float>(Screen::width), 1.0f);
  const float viewportHeight = std::max(camera.viewport.height * static_cast<float>(Screen::height), 1.0f);
  const float backendZoom = ARCamera::Backend().PictureZoom(viewportWidth, viewportHeight);
  // The larger zoom wins, in landscape only: a back end zoom of 1 with landscapeZoom 1.5 gives
  // 1.5.
  float zoom = viewportWidth > viewportHeight ? std::max(backendZoom, landscapeZoom) : backendZoom;

  // The Camera stays where it was while the marker is away.
  if (ARTracker::isMarkerFound()) {
    // camera-from-marker inverted is the device camera in the marker's frame;
    // the marker object puts that frame into the world.
    const glm::mat4 cameraInMarker = glm::inverse(ARTracker::pose().MarkerToCamera());
    const Vector3 markerScale = marker != nullptr ? marker->lossyScale() : Vector3(1);
    const glm::mat4 markerToWorld = marker != nullptr
                                        ? glm::translate(glm::mat4(1), marker->position()) *
                                              glm::mat4_cast(marker->rotation()) * glm::scale(glm::mat4(1), markerScale)
                                        : glm::mat4(1);
    // Column 3 is the device camera's position in marker widths. The marker's scale turns it into
    // scene units: 3 widths away at scale 2 is 6 units away.
    camera.transform().SetPosition(Vector3(markerToWorld * cameraInMarker[3]));
    // The rotation is composed without the marker's scale, which would distort a quaternion taken
    // from the full matrix.
    const Quaternion turn = glm::quat_cast(glm::mat3(cameraInMarker));
    camera.transform().SetRotation(
        glm::normalize((marker != nullptr ? marker->rotation() : Quaternion(1, 0, 0, 0)) * turn));
    // This projection, at the full zoom, only serves to measure; the one the Camera gets is built
    // below from the result.
    zoom = ZoomKeepingInView(
        camera,
        ProjectionFromLens(lens, viewportWidth, viewportHeight, camera.nearClipPlane, camera.farClipPlane, zoom), zoom);
  }
  camera.SetProjectionMatrix(
      ProjectionFromLens(lens, viewportWidth, viewportHeight, camera.nearClipPlane, camera.farClipPlane, zoom));
  camera.backgroundImage = showPicture ? ARCamera::picture() : nullptr;
  // The crop must use the same zoom as the projection, or the picture and the scene would drift
  // apart.
  const PictureCrop crop = CoverViewport(lens, viewportWidth, viewportHeight, zoom);
  camera.backgroundImageRect = {crop.u0, crop.v0, crop.u1, crop.v1};
}

float ARCameraView::ZoomKeepingInView(const Camera& camera, const glm::mat4& projection, float zoom) const {
  // The picture and the scene scale together about the viewport's centre,
  // so a point's distance from it, in clip units, scales with the zoom.
  const glm::mat4 worldToClip = projection * camera.ViewMatrix();
  // The clip edge is at 1, so this stays 0 with nothing to keep in view and the zoom is unchanged.
  float farthest = 0;
  for (const Transform* point : keepInView) {
    if (point == nullptr) continue;
    const glm::vec4 clip = worldToClip * glm::vec4(point->position(), 1);
    if (clip.w <= 0) continue;  // behind the camera: no zoom brings it in
    farthest = std::max({farthest, std::abs(clip.x / clip.w), std::abs(clip.y / clip.w)});
  }
  // A point at 1.25 with a zoom of 1.5 gives 1.2, which puts it right on the edge. The zoom is
  // never raised.
  return farthest > 1 ? zoom / farthest : zoom;
}

}  // namespace brisko
