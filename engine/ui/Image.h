#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace brisko {

// A picture (or a flat colour when it has none) in its rectangle, tinted by
// `color`. A filled image shows only `fillAmount` (0..1) of itself.
class Image : public Graphic {
 public:
  enum class Type { kSimple, kFilled };
  enum class FillMethod { kHorizontal, kVertical, kRadial360 };

  std::shared_ptr<Texture> sprite;
  // The part of the texture shown (atlas cell), in 0..1 texture coordinates.
  struct UvRect {
    float x = 0, y = 0, width = 1, height = 1;
  } uvRect;
  Type type = Type::kSimple;
  FillMethod fillMethod = FillMethod::kHorizontal;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom,
  // 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1;
  bool preserveAspect = false;
  // Rounded corners, in canvas units, for an image without a sprite that
  // shows in full (panels, plates, buttons).
  float cornerRadius = 0;
  // A raised face, for such an image that a widget shows: the lower `depth`
  // canvas units of the rectangle are a darker ledge the face stands on,
  // and the face sinks most of the way onto it while the widget is pressed.
  float depth = 0;

  // fillAmount limited to 0..1; 1 for a simple image.
  [[nodiscard]] float shownFraction() const;
};

}  // namespace brisko
