#include "game/common/characters/CharacterDesigns.h"

#include <array>

#include "game/common/characters/Characters.h"

namespace brisko {

namespace {

using P = Paint;

// 0 and 1 are the free starters, 2 and 3 the two to buy (an armoured runner
// and a caped one), 4 and 5 free again.
const std::array<CharacterDesign, kCharacterCount> kDesigns = {{
    // A runner in a red hoodie and jeans.
    {1.0f, 1.0f, P::kSkinTan, P::kHairBrown, P::kRed, P::kWhite, P::kDenim, P::kWhite, P::kSkinTan,
     Headwear::kShortHair, Gear::kNone, P::kOrange},
    // A green tracksuit, a cap worn back to front.
    {0.97f, 1.06f, P::kSkinDark, P::kHairBlack, P::kGreen, P::kWhite, P::kDarkGreen, P::kBlack, P::kSkinDark,
     Headwear::kCap, Gear::kScarf, P::kOrange},
    // Armour in steel and navy, a visor that glows, broad shoulder plates.
    {1.04f, 1.12f, P::kSteel, P::kSilver, P::kSilver, P::kCyanGlow, P::kNavy, P::kCharcoal, P::kSteel,
     Headwear::kHelmet, Gear::kShoulderPads, P::kSteel},
    // A purple suit with a gold belt, a mask and a red cape.
    {1.06f, 1.0f, P::kSkinLight, P::kHairBlack, P::kPurple, P::kGold, P::kViolet, P::kGold, P::kPurple, Headwear::kMask,
     Gear::kCape, P::kRed},
    // Yellow top, pink shorts and a ponytail.
    {0.92f, 0.92f, P::kSkinLight, P::kHairAuburn, P::kYellow, P::kPink, P::kPink, P::kWhite, P::kSkinLight,
     Headwear::kPonytail, Gear::kNone, P::kPink},
    // A dark hood up and a big orange backpack.
    {1.0f, 1.1f, P::kSkinBrown, P::kHairBlack, P::kCharcoal, P::kTeal, P::kTan, P::kBrown, P::kSkinBrown,
     Headwear::kHood, Gear::kBackpack, P::kOrange},
}};

}  // namespace

const CharacterDesign& DesignOf(int id) {
  return kDesigns[id >= 0 && id < kCharacterCount ? static_cast<size_t>(id) : 0];
}

}  // namespace brisko
