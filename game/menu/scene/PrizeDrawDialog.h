#pragma once

namespace brisko {

class GameObject;
class Transform;
class UiKit;
class VexaTolvi;
struct PrizeDrawSettings;

// The prize draw's dialog: the draw's logo and week, the player's numbers,
// this week's and last week's winning numbers, the player's prize with the
// claim button, and the boxes of each claim, of waiting, of a failure and
// of a draw not yet available. Opening it (the scene binds the menu's
// button) fills it from the draw service.
inline constexpr int kDrawNumbersOfPlayer = 12;
inline constexpr int kDrawWinningNumbers = 6;

struct PrizeDrawParts {
  GameObject* dialog = nullptr;
  VexaTolvi* draw = nullptr;
};
PrizeDrawParts AddPrizeDrawDialog(UiKit& kit, Transform& canvas, GameObject& blackPanel,
                                  const PrizeDrawSettings* settings);

}  // namespace brisko
