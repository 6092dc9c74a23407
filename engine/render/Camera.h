#pragma once

#include <cstdint>
#include <memory>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace brisko {

class Texture;

// A view into the scene from its object, looking along the object's forward
// (+z) axis with +y up. Cameras draw in order of `depth`; around its own
// drawing a camera's object gets OnPreRender and OnPostRender on all its
// components (per-camera fog uses that).
class Camera : public Component {
 public:
  enum class Clear { kSky, kSolidColor, kDepthOnly, kNothing };

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height, world units
  Clear clearFlags = Clear::kSky;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  // The part of the screen drawn into, in 0..1 of its width and height.
  struct Viewport {
    float x = 0, y = 0, width = 1, height = 1;
  } viewport;
  float depth = 0;
  std::uint32_t cullingMask = 0xffffffffu;

  [[nodiscard]] bool Sees(int layer) const { return (cullingMask >> layer) & 1u; }

  // A picture drawn behind everything the camera sees, over its clear (a
  // device camera's view in AR), and the part of it that fills the
  // viewport, in texture coordinates.
  std::shared_ptr<Texture> backgroundImage;
  struct TextureRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  } backgroundImageRect;

  // A projection given by the game (a device camera's lens) in place of the
  // field of view, until ResetProjectionMatrix.
  void SetProjectionMatrix(const glm::mat4& projection);
  void ResetProjectionMatrix() { mCustomProjection = false; }
  [[nodiscard]] bool hasCustomProjection() const { return mCustomProjection; }

  [[nodiscard]] float aspect() const;
  [[nodiscard]] glm::mat4 ViewMatrix() const;
  [[nodiscard]] glm::mat4 ProjectionMatrix() const;
  // A ray from the camera through a screen point (pixels, origin bottom-left).
  [[nodiscard]] Ray ScreenPointToRay(Vector2 screenPoint) const;
  // Pixels, plus the distance in front of the camera in z (negative: behind).
  [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;

  // The render step calls these around the camera's drawing.
  void SendPreRender();
  void SendPostRender();

  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::mat4 mProjection{1.0f};
  bool mCustomProjection = false;
};

}  // namespace brisko
