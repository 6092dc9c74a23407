/*
 * Recolours the material from a hue, at fixed saturation 0.8 and value 0.4.
 */
#include "game/runner/controls/HSV.h"

#include "engine/render/Material.h"
#include "game/runner/controls/ColorHSV.h"

namespace brisko {

void HSV::ChangeColor(float h) {
  if (HSV_MAT) HSV_MAT->color = ColorFromHSV(h, 0.8f, 0.4f);
}

}  // namespace brisko
