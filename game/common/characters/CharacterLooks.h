#pragma once

#include <memory>

namespace brisko {

class Material;
class Texture;

// The characters' materials: the body takes its colours from a 16 x 16
// atlas of paints (CharacterPaint) by texture coordinates, and the level
// themes move it between the atlas's plain corner (one colour, while the
// character is faded out) and the whole atlas; the head, in its own
// colours times the head material's (which the themes grey while paused);
// its glow; and the shielded look.
struct CharacterLooks {
  std::shared_ptr<Material> body, head, headGlow, shield;
  std::shared_ptr<Texture> atlas;

  [[nodiscard]] static CharacterLooks Make();
};

}  // namespace brisko
