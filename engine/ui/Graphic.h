#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brisko {

class RectLayout;

// Something drawn in an element's rectangle: the base of Image and Label.
// `raycastTarget` makes it take presses (whatever its alpha).
class Graphic : public Component {
 public:
  Color color = kWhite;
  bool raycastTarget = true;

  [[nodiscard]] RectLayout* rectLayout() const;
};

}  // namespace brisko
