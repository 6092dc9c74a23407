#pragma once

#include <initializer_list>

namespace brisko {

class Button;
class GameObject;
class Label;
class Transform;
class UIManager;
class UiKit;

// The menu a known player plays from: the backdrop and title, the play
// panel with the balances and the games, the character panel, the row of
// menu buttons and the daily challenge's banner.

// The backdrop and the game's name, under everything.
void AddBackdrop(UiKit& kit, Transform& canvas);

struct PlayPanelParts {
  GameObject* panel = nullptr;
  Label* coins = nullptr;
  Label* diamonds = nullptr;
  Label* lives = nullptr;
  Label* drawPoints = nullptr;
  Button* arGame = nullptr;
  Button* arShooter = nullptr;
  Button* prizeDraw = nullptr;
  Button* abilities = nullptr;
};
// "Play" and "AR Game" open the character panel for their game; the prize
// draw's and the abilities' buttons are bound by the scene, which owns their
// panels.
PlayPanelParts AddPlayPanel(UiKit& kit, Transform& canvas, UIManager& menu);

// The shop's character carousel over ids 0 to 5, open in the middle on the
// model of the stage camera behind the interface; "Play" plays with the
// chosen one (or offers it for sale). While it is open, everything in
// `behind` (the play panel, the menu's buttons, the banner) is veiled, so
// that nothing but the model shows through and nothing looks pressable that
// the clear panel would not let a press reach.
GameObject& AddCharacterPanel(UiKit& kit, Transform& canvas, UIManager& menu, std::initializer_list<GameObject*> behind);

struct MenuButtonParts {
  Button* close = nullptr;
  Button* settings = nullptr;
  Button* leaderboard = nullptr;
  Button* dailyLeaderboard = nullptr;
  Button* profile = nullptr;
};
// Hidden until the menu knows what the player may see; the scene binds the
// four that open dialogs.
MenuButtonParts AddMenuButtons(UiKit& kit, Transform& canvas, UIManager& menu);

struct DailyChallengeParts {
  GameObject* panel = nullptr;
  Label* text = nullptr;
};
// Between the balances and the games, clear of both.
DailyChallengeParts AddDailyChallengeBanner(UiKit& kit, Transform& canvas);

}  // namespace brisko
