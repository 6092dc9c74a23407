#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brisko {

// Gives one camera its own fog: applied just before it renders, the global
// settings restored just after.
class CameraFog : public Component {
 public:
  bool Enabled = true;
  float StartDistance = 35;
  float EndDistance = 40;
  int Mode = 1;  // linear
  float Density = 0.01f;
  brisko::Color Color{0.5f, 0.5f, 0.5f, 1};

  void OnPreRender() override;
  void OnPostRender() override;

 private:
  float startDistance = 0;
  float endDistance = 0;
  int mode = 0;
  float density = 0;
  brisko::Color color{};
  bool enabled = false;
};

}  // namespace brisko
