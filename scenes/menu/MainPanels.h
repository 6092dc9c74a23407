#pragma once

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
};
// "Play" and "AR Game" open the character panel for their game; the prize
// draw's button is bound by the scene, which owns its dialog.
PlayPanelParts AddPlayPanel(UiKit& kit, Transform& canvas, UIManager& menu);

// Where the shop will let the player choose and buy a runner; "Play" plays
// with the chosen one.
GameObject& AddCharacterPanel(UiKit& kit, Transform& canvas, UIManager& menu);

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
DailyChallengeParts AddDailyChallengeBanner(UiKit& kit, Transform& canvas);

}  // namespace brisko
