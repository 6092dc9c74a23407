/*
 * Works out how many pixels one canvas unit takes and places the canvas over the screen with that
 * scale.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

namespace brisko {

float Canvas::scaleFactor() const {
  // At least 1, so a window of size zero gives neither a logarithm of zero nor a zero scale.
  const float w = static_cast<float>(std::max(Screen::width, 1)), h = static_cast<float>(std::max(Screen::height, 1));
  if (fitReference) {
    return std::min(w / std::max(referenceResolution.x, 1.0f), h / std::max(referenceResolution.y, 1.0f));
  }
  const float logWidth = std::log2(w / std::max(referenceResolution.x, 1.0f));
  const float logHeight = std::log2(h / std::max(referenceResolution.y, 1.0f));
  // Never narrower than the reference: a phone taller than the reference
  // gets a taller page, not a narrower one that squeezes rows together.
  return std::min(std::exp2(Lerp(logWidth, logHeight, Clamp01(matchWidthOrHeight))), std::exp2(logWidth));
}

Vector2 Canvas::CanvasSize() const {
  const float sf = scaleFactor();
  return {static_cast<float>(Screen::width) / sf, static_cast<float>(Screen::height) / sf};
}

void Canvas::Place() {
  const float sf = scaleFactor();
  pivot = {0.5f, 0.5f};
  transform().SetLocalPosition({static_cast<float>(Screen::width) / 2, static_cast<float>(Screen::height) / 2, 0});
  transform().SetLocalScale({sf, sf, sf});
}

void Canvas::OnEnable() {
  // Placed before registering, so the system receives a canvas already in position.
  Place();
  scene().System<UiSystem>().Add(*this);
}

void Canvas::OnDisable() { scene().System<UiSystem>().Remove(*this); }

}  // namespace brisko
