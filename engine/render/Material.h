#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace brisko {

// How a back end shades a material.
enum class ShaderKind {
  kLit,          // diffuse light and fog
  kUnlit,        // colour x texture, fog
  kTransparent,  // unlit, alpha blended, no depth write
  kAdditive,     // unlit, added to what is behind (glows, particles)
  kSky,          // drawn behind everything: texture or colour x "_Tint"
};

// Surface appearance shared by renderers (std::shared_ptr): a colour, a main
// texture with tiling and offset, and named colour properties such as
// "_Tint". "_Color" names the main colour itself.
class Material {
 public:
  explicit Material(std::string name, ShaderKind shader = ShaderKind::kLit, Color color = kWhite)
      : shader(shader), color(color), mName(std::move(name)) {}

  [[nodiscard]] const std::string& name() const { return mName; }

  ShaderKind shader;
  Color color;
  std::shared_ptr<Texture> mainTexture;  // none: white
  Vector2 mainTextureScale{1, 1};
  Vector2 mainTextureOffset{0, 0};
  // Draw order among transparent materials; higher draws later.
  int renderQueue = 0;
  // How much of the sky the surface mirrors seen straight on (0: matt);
  // like level water it mirrors more at grazing angles, all of it at the
  // horizon. Meant for level surfaces (a sea, a wet floor).
  float skyReflection = 0;
  // How many times farther than the scene's fog reaches the surface shows
  // through it (1: no farther); distant silhouettes take more, so the
  // landscape reads in layers rather than ending at the mist.
  float fogReach = 1;
  // A light round the surface's outline, where it turns away from the eye,
  // added after the fog so the shape reads at night and in mist (0: none).
  float rimLight = 0;
  Color rimColor = kWhite;

  void SetColor(std::string_view property, Color value);
  // The property's colour, or white when it was never set.
  [[nodiscard]] Color GetColor(std::string_view property) const;
  [[nodiscard]] bool HasColor(std::string_view property) const;
  [[nodiscard]] const std::vector<std::pair<std::string, Color>>& colorProperties() const { return mColors; }

 private:
  std::string mName;
  std::vector<std::pair<std::string, Color>> mColors;
};

}  // namespace brisko
