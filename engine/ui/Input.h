#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/KeyCode.h"

namespace brisko {

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCanceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::kBegan;
  Vector2 position{0, 0};       // screen pixels, origin bottom-left
  Vector2 deltaPosition{0, 0};  // since the last frame
};

// This frame's input: the first finger, the mouse, keys and typed text.
// Back ends (the window, the headless driver) queue what happened between
// frames; BeginFrame turns the queue into this frame's state, so every
// reader in the frame sees the same values:
//   - a touch that went down is Began for one frame; later frames are Moved
//     (with the summed delta) or Stationary; Ended or Canceled last a frame.
//     A touch that goes down and moves in one gap shows Began first, the
//     moves in the next frame, so no phase is lost;
//   - a key pressed and released between two frames is both down and up;
//   - Backspace and Return also enter the typed text as '\b' and '\n'.
class Input {
 public:
  [[nodiscard]] static int touchCount() { return sTouchActive ? 1 : 0; }
  // Only finger 0 is tracked; other indices read as a cancelled touch.
  [[nodiscard]] static Touch GetTouch(int index);

  [[nodiscard]] static Vector2 mousePosition() { return sMousePosition; }
  // Buttons 0 (left), 1 (right), 2 (middle).
  [[nodiscard]] static bool GetMouseButton(int button);
  [[nodiscard]] static bool GetMouseButtonDown(int button);
  [[nodiscard]] static bool GetMouseButtonUp(int button);

  [[nodiscard]] static bool GetKey(KeyCode key);
  [[nodiscard]] static bool GetKeyDown(KeyCode key);
  [[nodiscard]] static bool GetKeyUp(KeyCode key);
  [[nodiscard]] static const std::string& inputString() { return sText; }

  // --- back ends: queue events between frames ---
  static void QueueTouchDown(Vector2 position);
  static void QueueTouchMove(Vector2 position);
  static void QueueTouchUp(Vector2 position);
  static void QueueTouchCancel();
  static void QueueMouseMove(Vector2 position);
  static void QueueMouseButton(int button, bool down);
  static void QueueKey(KeyCode key, bool down);
  static void QueueText(std::string_view text);

  // Builds this frame's state from the queue (the input module calls it).
  static void BeginFrame();
  static void Reset();

 private:
  enum class EventKind { kTouchDown, kTouchMove, kTouchUp, kTouchCancel };
  struct TouchEvent {
    EventKind kind;
    Vector2 position;
  };
  struct KeyEvent {
    int key;  // KeyCode, or kMouseBase + button
    bool down;
  };
  static constexpr int kMouseBase = static_cast<int>(KeyCode::kCount);
  static constexpr int kButtons = kMouseBase + 3;

  static void ApplyTouchEvents();

  static inline std::vector<TouchEvent> sTouchQueue;
  static inline std::vector<KeyEvent> sKeyQueue;
  static inline std::string sTextQueue;

  static inline bool sTouchActive = false;
  static inline Touch sTouch;
  static inline Vector2 sMousePosition{0, 0};
  static inline Vector2 sMouseQueued{0, 0};
  static inline std::array<bool, kButtons> sHeld{};
  static inline std::array<bool, kButtons> sDown{};
  static inline std::array<bool, kButtons> sUp{};
  static inline std::string sText;
};

}  // namespace brisko
