/*
 * Keeps saturation at 0.8 and value at 0.4, so only the hue varies.
 */
#include "runner/scene/HSV.h"

#include "platform/render/Material.h"
#include "runner/scene/ColorHSV.h"

namespace brisko {

void HSV::ChangeColor(float h) {
  if (HSV_MAT) HSV_MAT->color = ColorFromHSV(h, 0.8f, 0.4f);
}

}  // namespace brisko
