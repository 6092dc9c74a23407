#pragma once

#include <memory>

namespace brisko {

class Material;
class Texture;

// The characters' materials: the body takes one cell of a 16 x 16 atlas of
// flat colours (the level themes move it between the plain cell and the
// whole atlas), the head, its glow and the shielded look.
struct CharacterLooks {
  std::shared_ptr<Material> body, head, headGlow, shield;
  std::shared_ptr<Texture> atlas;

  [[nodiscard]] static CharacterLooks Make();
};

}  // namespace brisko
