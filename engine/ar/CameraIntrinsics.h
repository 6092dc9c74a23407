#pragma once

namespace brisko {

// A pinhole lens: focal lengths and principal point in pixels of a picture
// `width` x `height`, with the origin at the top-left and y down (as camera
// pictures come). Lens distortion is not modelled.
struct CameraIntrinsics {
  int width = 0;
  int height = 0;
  float fx = 0, fy = 0;
  float cx = 0, cy = 0;

  [[nodiscard]] bool valid() const { return width > 0 && height > 0 && fx > 0 && fy > 0; }

  // A centred lens seeing `horizontalDegrees` across the picture: what an
  // uncalibrated camera is taken to be.
  [[nodiscard]] static CameraIntrinsics FromFieldOfView(int width, int height, float horizontalDegrees);

  // The field of view uncalibrated cameras are taken to have (a phone's or a
  // webcam's main lens is about this wide).
  static constexpr float kDefaultHorizontalDegrees = 60.0f;
};

}  // namespace brisko
