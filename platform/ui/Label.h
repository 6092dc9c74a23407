#pragma once

#include <memory>
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"

namespace brisko {

enum class TextAnchor {
  kUpperLeft, kUpperCenter, kUpperRight,
  kMiddleLeft, kMiddleCenter, kMiddleRight,
  kLowerLeft, kLowerCenter, kLowerRight,
};

// A text in its rectangle: 8-bit characters in `font` (see Font), wrapped at
// the rectangle's width when `wrap` is set.
class Label : public Graphic {
 public:
  Label() { color = {0.196f, 0.196f, 0.196f, 1}; }

  std::string text;
  std::shared_ptr<Font> font;  // none: the back end's default face
  int fontSize = 40;           // canvas units
  TextAnchor alignment = TextAnchor::kMiddleCenter;
  bool wrap = true;
  float lineSpacing = 1;
};

}  // namespace brisko
