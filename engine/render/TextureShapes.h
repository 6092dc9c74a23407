#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace brisko {

// Shared white pictures whose alpha draws a shape, for materials and
// interface images that take their colour from elsewhere.

// A round spot fading smoothly from opaque at the centre to clear at the
// edge: glows, halos, soft sprites.
[[nodiscard]] std::shared_ptr<Texture> SoftSpotTexture();
// A disc with a crisp, smoothed edge filling the picture: its four quarters
// are the corners of a rounded rectangle.
[[nodiscard]] std::shared_ptr<Texture> RoundCornerTexture();
// A new opaque picture shading evenly from `bottom` (its first row) to
// `top` (its last), for skies and backdrops stretched over a rectangle.
[[nodiscard]] std::shared_ptr<Texture> VerticalGradientTexture(const std::string& name, Color bottom, Color top);

}  // namespace brisko
