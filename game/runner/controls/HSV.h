#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace brisko {

class Material;

// Tints one material by hue.
class HSV : public Component {
 public:
  std::shared_ptr<Material> HSV_MAT;

  void ChangeColor(float h);
};

}  // namespace brisko
