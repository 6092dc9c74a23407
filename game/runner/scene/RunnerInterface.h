#pragma once

namespace brisko {

class AudioManager;
class Button;
class ButtonEffect;
class CountDown;
class GameObject;
class Goal;
class Image;
class InputManager;
class Label;
class LerpMover;
class Toggle;
class Transform;
class UiKit;

// The runner scene's panels, one builder each, returning the parts the
// scene wires up. Each binds its own buttons to their handlers.

struct HudParts {
  Label* score = nullptr;
  Label* coins = nullptr;
  Label* multiplier = nullptr;
  Image* magnetBar = nullptr;
  Image* boostBar = nullptr;
  Image* shieldBar = nullptr;
  Button* pauseButton = nullptr;
  // Off (the button hidden and not pressable) until the run starts.
  ButtonEffect* pauseEffect = nullptr;
};
// The score, coins, multiplier and power bars, and the pause button (which
// the pause panel binds).
HudParts AddHud(UiKit& kit, Transform& canvas);

// The 3-2-1 countdown, off until the controls start it.
CountDown& AddCountDown(UiKit& kit, Transform& canvas, InputManager& input);

// The in-game notification on its dimmed strip, off until shown.
Goal& AddNotification(UiKit& kit, Transform& canvas, AudioManager& audio);

// The first-run tutorial's prompt; shown at scene start only when the
// tutorial is switched on.
GameObject& AddTutorial(UiKit& kit, Transform& canvas, LerpMover& lerp);

struct PausePanelParts {
  GameObject* panel = nullptr;
  Toggle* sound = nullptr;
  Toggle* music = nullptr;
  Toggle* help = nullptr;
};
// Opened by `pauseButton` when the pause takes: resume (through the
// countdown), restart, home, and the sound, music and help switches, each
// showing what is in effect.
PausePanelParts AddPausePanel(UiKit& kit, Transform& canvas, Button& pauseButton, InputManager& input,
                              AudioManager& audio, CountDown& countDown, GameObject& tutorial);

GameObject& AddGameOverPanel(UiKit& kit, Transform& canvas, InputManager& input);

struct RevivePanelParts {
  GameObject* panel = nullptr;
  Label* livesLeft = nullptr;
};
RevivePanelParts AddRevivePanel(UiKit& kit, Transform& canvas, InputManager& input);

}  // namespace brisko
