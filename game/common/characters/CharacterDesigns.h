#pragma once

#include "game/common/characters/CharacterPaint.h"

namespace brisko {

// What makes each of the six characters look like itself: its build, its
// colours, what it wears on its head and what it carries, so a player tells
// them apart from behind at running size as well as in the shop.
enum class Headwear { kShortHair, kCap, kHelmet, kMask, kPonytail, kHood };
enum class Gear { kNone, kShoulderPads, kCape, kBackpack, kScarf };

struct CharacterDesign {
  float height = 1;  // on the common build, which stands 0.66 tall
  float width = 1;   // shoulders, hips and limbs
  Paint skin = Paint::kSkinLight;
  Paint hair = Paint::kHairBrown;
  Paint top = Paint::kRed;     // shirt or jacket, and the sleeves
  Paint trim = Paint::kWhite;  // stripes, belt, collar
  Paint legs = Paint::kDenim;
  Paint shoes = Paint::kWhite;
  Paint hands = Paint::kSkinLight;  // skin or gloves
  Headwear headwear = Headwear::kShortHair;
  Gear gear = Gear::kNone;
  Paint gearPaint = Paint::kOrange;
};

// Ids 0 to 5; any other id gets the first.
[[nodiscard]] const CharacterDesign& DesignOf(int id);

}  // namespace brisko
