/*
 * Turns events queued between frames into one fixed state per frame. The Queue methods only append
 * (a mouse move overwrites the last one); BeginFrame then folds keys, text, mouse and touch into
 * the static state that the Get methods read. Keys and text are used up whole, but touch events
 * may stay queued for later frames so that each phase is seen. BeginFrame has to run once per
 * frame before anything reads, or the down and up flags of the last frame stay set.
 */
#include "engine/ui/Input.h"

#include "engine/core/PerSceneState.h"

namespace brisko {

namespace {
// Guards the arrays shared with the keys: button -1 would land on the last key's slot, and 3 lies
// past the end.
bool ValidButton(int button) { return button >= 0 && button < 3; }
}  // namespace

Touch Input::GetTouch(int index) {
  if (index == 0 && sTouchActive) return sTouch;
  Touch none;
  // Touch defaults to Began, so a missing finger has to be marked or it would read as a new press.
  none.phase = TouchPhase::kCanceled;
  return none;
}

bool Input::GetMouseButton(int button) {
  return ValidButton(button) && sHeld[static_cast<size_t>(kMouseBase + button)];
}
bool Input::GetMouseButtonDown(int button) {
  return ValidButton(button) && sDown[static_cast<size_t>(kMouseBase + button)];
}
bool Input::GetMouseButtonUp(int button) {
  return ValidButton(button) && sUp[static_cast<size_t>(kMouseBase + button)];
}
bool Input::GetKey(KeyCode key) { return key < KeyCode::kCount && sHeld[static_cast<size_t>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return key < KeyCode::kCount && sDown[static_cast<size_t>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return key < KeyCode::kCount && sUp[static_cast<size_t>(key)]; }

void Input::QueueTouchDown(Vector2 position) { sTouchQueue.push_back({EventKind::kTouchDown, position}); }
void Input::QueueTouchMove(Vector2 position) { sTouchQueue.push_back({EventKind::kTouchMove, position}); }
void Input::QueueTouchUp(Vector2 position) { sTouchQueue.push_back({EventKind::kTouchUp, position}); }
void Input::QueueTouchCancel() { sTouchQueue.push_back({EventKind::kTouchCancel, sTouch.position}); }
void Input::QueueMouseMove(Vector2 position) { sMouseQueued = position; }

void Input::QueueMouseButton(int button, bool down) {
  if (ValidButton(button)) sKeyQueue.push_back({kMouseBase + button, down});
}

void Input::QueueKey(KeyCode key, bool down) {
  if (key >= KeyCode::kCount) return;
  sKeyQueue.push_back({static_cast<int>(key), down});
  // Editing keys reach text fields in order with the typed characters.
  if (down && key == KeyCode::kBackspace) sTextQueue.push_back('\b');
  if (down && key == KeyCode::kReturn) sTextQueue.push_back('\n');
}

void Input::QueueText(std::string_view text) { sTextQueue.append(text); }

// Takes events from the front of the queue until the next one would hide a phase. Down at (10,10),
// moves to (14,10) and (20,10) and an up there, all queued in one gap, give Began, then Moved with
// delta (10,0), then Ended with delta (0,0), then no touch.
void Input::ApplyTouchEvents() {
  // The end was readable for a whole frame; only now does the touch stop counting.
  if (sTouchActive && (sTouch.phase == TouchPhase::kEnded || sTouch.phase == TouchPhase::kCanceled)) {
    sTouchActive = false;
  }
  sTouch.deltaPosition = {0, 0};
  bool changed = false;
  size_t used = 0;
  for (; used < sTouchQueue.size(); ++used) {
    const TouchEvent& e = sTouchQueue[used];
    if (e.kind == EventKind::kTouchDown) {
      // Something was already shown this frame, so the new touch waits in the queue.
      if (changed) break;
      if (sTouchActive) {
        // A new finger-down without an up: the old touch ends first.
        sTouch.phase = TouchPhase::kEnded;
        // `used` is not advanced, so this finger-down stays queued and starts its touch next
        // frame, once the ended one is dropped.
        changed = true;
        break;
      }
      sTouchActive = true;
      sTouch = Touch{0, TouchPhase::kBegan, e.position, {0, 0}};
      changed = true;
      continue;
    }
    if (!sTouchActive) continue;                               // moves or ups of a touch never seen going down
    if (changed && sTouch.phase == TouchPhase::kBegan) break;  // Began keeps its own frame
    if (e.kind == EventKind::kTouchMove) {
      sTouch.deltaPosition += e.position - sTouch.position;
      sTouch.position = e.position;
      sTouch.phase = TouchPhase::kMoved;
      changed = true;
      continue;
    }
    if (changed) break;  // the moves keep their frame; the end comes next
    sTouch.deltaPosition += e.position - sTouch.position;
    sTouch.position = e.position;
    sTouch.phase = e.kind == EventKind::kTouchUp ? TouchPhase::kEnded : TouchPhase::kCanceled;
    changed = true;
    // The break skips the loop's own increment; without this the same end would be read again next
    // frame.
    ++used;
    break;
  }
  sTouchQueue.erase(sTouchQueue.begin(), sTouchQueue.begin() + static_cast<std::ptrdiff_t>(used));
  if (sTouchActive && !changed) sTouch.phase = TouchPhase::kStationary;
}

void Input::BeginFrame() {
  sDown.fill(false);
  sUp.fill(false);
  for (const KeyEvent& e : sKeyQueue) {
    const auto k = static_cast<size_t>(e.key);
    if (e.down) {
      // A repeated down of a held key is not a new press.
      if (!sHeld[k]) sDown[k] = true;
      sHeld[k] = true;
    } else {
      // A release counts only after a press, so a stray up, such as one following Reset, raises no
      // flag.
      if (sHeld[k] || sDown[k]) sUp[k] = true;
      sHeld[k] = false;
    }
  }
  sKeyQueue.clear();
  sText.clear();
  sText.swap(sTextQueue);
  sMousePosition = sMouseQueued;
  ApplyTouchEvents();
}

namespace {
// What was queued for the old scene is not the new scene's.
[[maybe_unused]] const bool kInputResetWithEachScene = ResetWithEachScene(&Input::Reset);
}  // namespace

// Forgets held keys too: a key still down reads as released until its next down event.
void Input::Reset() {
  sTouchQueue.clear();
  sKeyQueue.clear();
  sTextQueue.clear();
  sTouchActive = false;
  sTouch = Touch{};
  sMousePosition = sMouseQueued = {0, 0};
  sHeld.fill(false);
  sDown.fill(false);
  sUp.fill(false);
  sText.clear();
}

}  // namespace brisko
