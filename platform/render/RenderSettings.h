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
// back ends read while drawing each camera. It belongs to the scene on
// show: every scene load resets it before the new scene is built.
struct RenderSettings {
  static FogSettings fog;
  static std::shared_ptr<Material> skybox;
  static Color ambientLight;

  static void Reset();
};

}  // namespace brisko
