#pragma once

#include <array>
#include <memory>

#include "game/common/characters/CharacterLooks.h"
#include "game/common/kit/GameLooks.h"

namespace brisko {

class Material;
class Texture;

// Every material of the runner scene, made once per build and shared by the
// renderers and by the components that recolour them: the runner's own and
// the characters' and the game's shared looks.
struct RunnerMaterials {
  using Ref = std::shared_ptr<Material>;

  CharacterLooks character;
  GameLooks game;
  Ref track, ground, obstacle, reward, portalOutline, negativePortal, pit, rotatingPit;
  // For meshes in their own (vertex) colours: lit (obstacles, pickups) and
  // shining by themselves (the marks on obstacles and the track, which read
  // on a night run too).
  Ref painted, marks;
  Ref portalGlow, portalVeil;
  // The landscape: its lit props (vertex colours), their windows and doors
  // that shine by themselves, and the far peaks and skylines; each shows
  // farther through the mist than the track.
  Ref scenery, sceneryLights, sceneryFar, sceneryFarLights;
  // Each pickup's halo: magnet, shield, boost, cash machine.
  std::array<Ref, 4> pickupGlow;
  std::array<Ref, 6> groundDecoration;
  std::array<Ref, 8> sky;
  Ref noise, gate, flash;
  Ref boardFrame;
  Ref sigiriya, polonnaruwa, colombo, kandy, yapahuwa, kurunegala;
  std::shared_ptr<Texture> black, white;

  [[nodiscard]] static RunnerMaterials Make();
};

}  // namespace brisko
