#pragma once

#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace brisko {

enum class TextAnchor {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};

// A text in its rectangle: 8-bit characters in `font` (see Font), wrapped at
// the rectangle's width when `wrap` is set.
//
// Text that must read over a busy, changing picture (a score over the sky)
// can have a rim round every glyph, a copy of itself offset behind it, and
// a plate with rounded corners behind the words (only as wide as they are).
// Each is off while its size is 0 or its colour clear; sizes are in canvas
// units; the label's own opacity fades all of them with the text.
class Label : public Graphic {
 public:
  Label() { color = {0.196f, 0.196f, 0.196f, 1}; }

  std::string text;
  std::shared_ptr<Font> font;  // none: the back end's default face
  int fontSize = 40;           // canvas units
  TextAnchor alignment = TextAnchor::kMiddleCenter;
  bool wrap = true;
  float lineSpacing = 1;

  struct Outline {
    Color color{0, 0, 0, 0.85f};
    float width = 0;
  } outline;
  struct Shadow {
    Color color{0, 0, 0, 0.55f};
    Vector2 offset{0, 0};  // y up: (3, -4) falls below and to the right
  } shadow;
  struct Plate {
    Color color = kClear;
    Vector2 padding{28, 10};  // from the words' extent to the plate's edge
    float cornerRadius = 24;
  } plate;
};

}  // namespace brisko
