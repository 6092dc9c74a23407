#pragma once

#include <memory>

#include <glm/geometric.hpp>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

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
  // Linear fog only: how much of the fog has come in by `startDistance`,
  // rising evenly from the camera, so distant things pale before they go.
  float haze = 0;
  friend bool operator==(const FogSettings&, const FogSettings&) = default;
};

// The scene's one light, a sun: parallel rays arriving from `direction`
// (world space, pointing towards the light) in `color`.
struct DirectionalLight {
  Vector3 direction = glm::normalize(Vector3(0.3f, 1.0f, -0.4f));
  Color color{0.75f, 0.75f, 0.75f, 1};
  friend bool operator==(const DirectionalLight&, const DirectionalLight&) = default;
};

// Scene-wide look: fog, sky, light. Plain data the game writes and back
// ends read while drawing each camera. It belongs to the scene on show:
// every scene load resets it before the new scene is built.
//
// A camera that clears to the sky sees the sky material's colour overhead
// and the fog's colour at the horizon and below it, both dimmed by the
// sky's "_Tint", and its fog takes that same dimmed colour: whatever fades
// into the distance fades into the sky behind it (see SkyLook).
struct RenderSettings {
  static FogSettings fog;
  static std::shared_ptr<Material> skybox;
  static Color ambientLight;
  static DirectionalLight sun;
  // The world's up: where the sky's zenith is.
  static Vector3 up;

  static void Reset();
};

}  // namespace brisko
