#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/UiInputModule.h"

namespace brisko {

class Engine;
class GameObject;

// Plays the game the way a player does, for tests and the headless
// autopilot: every action is queued as touches, keys and text into Input and
// goes through the same hit-testing and interactable checks, one frame of
// `frameTime` seconds at a time. Objects are named by their scene path
// ("Canvas/PanelMenu/PlayButton").
//
// Actions return false, and say why in lastError(), when the object is
// missing, inactive, or not the topmost thing taking presses at its centre;
// then nothing is sent. A press on a widget that is not interactable is
// sent (and does nothing), as a player's would be.
class UiDriver {
 public:
  explicit UiDriver(Engine& engine, float frameTime = Time::fixedDeltaTime);
  ~UiDriver();
  UiDriver(const UiDriver&) = delete;
  UiDriver& operator=(const UiDriver&) = delete;

  void Step(int frames = 1);
  // Frames covering `seconds`, and one more, so that what ends at that
  // time (a panel's fade-out) has ended.
  void StepFor(float seconds);

  [[nodiscard]] GameObject* Find(std::string_view path) const;
  [[nodiscard]] std::optional<Vector2> ScreenCenter(std::string_view path) const;
  // A label's text: the object's own label, or else the first one below it.
  [[nodiscard]] std::optional<std::string> ReadLabel(std::string_view path) const;

  // Finger down on the centre, one frame, finger up, one frame.
  bool Press(std::string_view path);
  bool Toggle(std::string_view path) { return Press(path); }
  // Presses the field, types `text` in one frame, and with `submit` presses Return.
  bool Type(std::string_view path, std::string_view text, bool submit = true);
  // Finger down on the object's centre, moved to `to` over `frames` frames, up.
  bool Drag(std::string_view path, Vector2 to, int frames = 10);
  // A finger path anywhere on the screen: Began, then `frames` Moved frames, Ended.
  void Swipe(Vector2 from, Vector2 to, int frames = 5);
  void Tap(Vector2 position);
  void PressKey(KeyCode key);

  [[nodiscard]] const std::string& lastError() const { return mError; }

 private:
  bool Fail(std::string message);
  std::optional<Vector2> Target(std::string_view path);

  Engine& mEngine;
  float mFrameTime;
  UiInputModule mInput;
  std::string mError;
};

}  // namespace brisko
