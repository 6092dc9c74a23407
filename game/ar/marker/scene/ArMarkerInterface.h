#pragma once

namespace brisko {

class ARFPSChecker;
class ARGameController;
class ARVexaWheelEnable;
class ARWheel;
class CountDownAR;
class GameController;
class GameObject;
class Label;
class Transform;
class UiKit;

// The marker game's panels, one builder each, returning the parts the
// scene wires to its controllers. Each binds its own buttons.

struct ArHudParts {
  Label* score = nullptr;
  Label* bombs = nullptr;
  Label* status = nullptr;  // "MARKER NOT FOUND!"
};
// The score, the bombs held, the marker status line, and the buttons of
// play: back, change lane, throw a bomb, turn the board.
ArHudParts AddArHud(UiKit& kit, Transform& canvas, ARGameController& game, GameController& flow);

struct ArStartParts {
  GameObject* startButton = nullptr;  // carries the CanvasGroup the game fades
  Label* counter = nullptr;
  CountDownAR* counterFade = nullptr;
};
ArStartParts AddArStart(UiKit& kit, Transform& canvas, ARGameController& game);

// The low frame-rate warning and its debug line.
ARFPSChecker& AddArFrameRateWarning(UiKit& kit, Transform& canvas);

GameObject& AddArInstructions(UiKit& kit, Transform& canvas, GameController& flow);

struct ArWheelParts {
  GameObject* panel = nullptr;  // the backdrop
  GameObject* wheel = nullptr;
  ARWheel* spinner = nullptr;
  GameObject* spinButton = nullptr;
  GameObject* skipButton = nullptr;
  Label* wheelText = nullptr;
  GameObject* rewardPanel = nullptr;
};
// The AR wheel with its pointer, text, spin and skip buttons, and the
// reward panel that follows a prize; the skip button and the reward
// panel's button lead back to the board.
ArWheelParts AddArWheel(UiKit& kit, Transform& canvas, GameController& flow);

GameObject& AddArGameOver(UiKit& kit, Transform& canvas, GameController& flow);

}  // namespace brisko
