#pragma once

#include <array>
#include <memory>

namespace brisko {

class Material;
class Texture;

// Every material of the runner scene, made once and shared by the renderers
// and by the components that recolour them.
struct RunnerMaterials {
  using Ref = std::shared_ptr<Material>;

  Ref track, trackStripe, ground, obstacle, reward, portalOutline, negativePortal, pit, rotatingPit, effects;
  std::array<Ref, 6> groundDecoration;
  std::array<Ref, 8> sky;
  Ref character, characterHead, headGlow, shield, noise, shadow, coin, gate;
  Ref magnet, shieldPickup, boost, cashMachine;
  Ref boardFrame;
  Ref sigiriya, polonnaruwa, colombo, kandy, yapahuwa, kurunegala;
  std::shared_ptr<Texture> black, white, characterAtlas;

  [[nodiscard]] static RunnerMaterials Make();
};

}  // namespace brisko
