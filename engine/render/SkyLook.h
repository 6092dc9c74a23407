#pragma once

#include "engine/core/Math.h"

namespace brisko {

class Camera;

// The colours a camera's sky and fog take while it draws, from
// RenderSettings: the sky material's colour overhead, the fog's colour at
// the horizon and below, both dimmed by the sky's "_Tint" (0.5 shows the
// sky as authored), and the fog fading to that same horizon colour. So a
// surface disappearing into the distance fades into the sky behind it at
// every tint, also half-way through a change of theme.
struct SkyLook {
  Color zenith;
  Color horizon;
  Color fog;
  bool sky = false;  // the camera clears to the sky (else to its background colour)

  // One colour to the eye (under a step of 8-bit colour between its ends):
  // a clear shows it, with no sky to draw.
  [[nodiscard]] bool plain() const;
  [[nodiscard]] static SkyLook Of(const Camera& camera);
};

}  // namespace brisko
