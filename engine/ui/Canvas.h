#pragma once

#include "engine/ui/RectLayout.h"

namespace brisko {

// The root of an interface tree, covering the screen. Its size in canvas
// units follows the reference resolution, scaled to the screen by a blend of
// the width and height ratios (`matchWidthOrHeight` 0 = width, 1 = height),
// but never narrower than the reference width (a tall phone gets a taller
// canvas instead).
// Its object must be a root object: it is placed at the screen's centre with
// a scale of pixels per canvas unit. Canvases draw in order of `sortingOrder`.
class Canvas : public RectLayout {
 public:
  Canvas() { mIsCanvas = true; }

  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;
  // Instead of the blend, the smaller ratio: the whole reference rectangle
  // stays on screen, portrait or landscape, for screens laid out as one
  // portrait page (the wider side gets spare room, nothing leaves the edges).
  bool fitReference = false;
  int sortingOrder = 0;
  // How far in front of the viewer the canvas plane lies, in canvas units.
  float planeDistance = 100;

  // Pixels per canvas unit for the current screen.
  [[nodiscard]] float scaleFactor() const;
  // Canvas units covering the screen.
  [[nodiscard]] Vector2 CanvasSize() const;
  // Puts the canvas object over the screen (called each frame and when enabled).
  void Place();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace brisko
