#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/common/characters/CharacterSkeleton.h"

namespace brisko {

class Mesh;

// One character's meshes as modelled, standing straight with its arms down
// (see Skeleton): the body, whose every vertex moves with one bone and
// whose texture coordinates pick its paints from the body atlas; the head,
// modelled about the neck's joint in vertex colours; the point on the upper
// back where what every character wears there is carried; and the head's
// middle.
struct CharacterModel {
  Skeleton skeleton;
  std::shared_ptr<Mesh> body;
  std::vector<std::uint8_t> bodyBones;
  std::shared_ptr<Mesh> head;
  Vector3 back{0, 0, 0};
  Vector3 headMiddle{0, 0, 0};  // for what glows round the head

  [[nodiscard]] static CharacterModel Of(int id);
};

}  // namespace brisko
