#pragma once

namespace brisko {

class AudioManager;
class CountDown;
class GameObject;
class InputManager;
class Label;
class Transform;
class UiKit;
class Wheel;
class WheelKeyHandler;

struct WheelParts {
  GameObject* wheel = nullptr;  // the disc and its pointer
  GameObject* panel = nullptr;  // behind the wheel: its text, the key and the lock
  GameObject* rewardPanel = nullptr;
  Wheel* spinner = nullptr;
  WheelKeyHandler* keyHandler = nullptr;
};

// The spin wheel the runner shows at a cash machine. Dragging the key into
// the lock spins it; the reward panel's button, and the skip button offered
// after no gift or when no answer comes, leave it: the run resumes through
// the countdown with the power-up won, if any.
WheelParts AddWheel(UiKit& kit, Transform& canvas, InputManager& input, CountDown& countDown, AudioManager& audio,
                    Label& runCoins);

}  // namespace brisko
