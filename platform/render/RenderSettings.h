#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace brisko {

enum class FogMode { kLinear = 1, kExponential = 2, kExponentialSquared = 3 };

// The global fog, as a camera sees it while it draws.
struct FogSettings {
  bool enabled = false;
  Color color{0.5f, 0.5f, 0.5f, 1};
  FogMode mode = FogMode::kLinear;
  float startDistance = 0;
  float endDistance = 300;
  float density = 0.01f;
  friend bool operator==(const FogSettings&, const FogSettings&) = default;
};

// Scene-wide look: fog, sky, ambient light. Plain data the game writes and
// back ends read while drawing each camera.
struct RenderSettings {
  static inline FogSettings fog;
  static inline std::shared_ptr<Material> skybox;
  static inline Color ambientLight{0.4f, 0.4f, 0.4f, 1};

  static void Reset() {
    fog = FogSettings{};
    skybox.reset();
    ambientLight = {0.4f, 0.4f, 0.4f, 1};
  }
};

}  // namespace brisko
