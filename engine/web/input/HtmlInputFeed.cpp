/*
 * Turns browser events into calls on the engine's Input queue. The constructor registers OnTouch,
 * OnMouse and OnKey with the feed as their data, and they work together through its flags:
 * mTouching and mMouseDown tell whether a finger or the left button is down, which holds back key
 * swipes. BeforeFrame sets mTextInput, which switches keys from steering to typing. Positions go
 * through ToScreen before they are queued.
 */
#include "engine/web/input/HtmlInputFeed.h"

#include <emscripten/html5.h>

#include "engine/ui/Input.h"

namespace brisko {

namespace {

constexpr const char* kCanvas = "#canvas";

// Looks up the followed finger in the event's list. An event also lists fingers that did not
// change, so with changedOnly an event about a second finger gives null for the first and is
// passed over.
const EmscriptenTouchPoint* Followed(const EmscriptenTouchEvent& e, long finger, bool changedOnly) {
  for (int i = 0; i < e.numTouches; ++i) {
    const EmscriptenTouchPoint& t = e.touches[i];
    if (t.identifier == finger && (!changedOnly || t.isChanged)) return &t;
  }
  return nullptr;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
  auto& feed = *static_cast<HtmlInputFeed*>(data);
  if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
    // While one finger is followed, further ones are ignored.
    if (!feed.mTouching) {
      for (int i = 0; i < e->numTouches; ++i) {
        // Skips fingers that were already down: if the followed one lifts while a second rests on
        // the canvas, a third that lands is followed, not the second.
        if (!e->touches[i].isChanged) continue;
        feed.mTouching = true;
        feed.mFinger = e->touches[i].identifier;
        Input::QueueTouchDown(HtmlInputFeed::ToScreen(e->touches[i].targetX, e->touches[i].targetY));
        break;
      }
    }
    // EM_TRUE makes emscripten prevent the browser's default action, for ignored fingers as well.
    return EM_TRUE;
  }
  if (!feed.mTouching) return EM_TRUE;
  const EmscriptenTouchPoint* t = Followed(*e, feed.mFinger, true);
  if (t == nullptr) return EM_TRUE;
  const Vector2 at = HtmlInputFeed::ToScreen(t->targetX, t->targetY);
  if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
    Input::QueueTouchMove(at);
  } else {
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) {
      Input::QueueTouchUp(at);
    } else {
      Input::QueueTouchCancel();
    }
    feed.mTouching = false;
    feed.mFinger = -1;
    if (feed.mOnGesture) feed.mOnGesture();
  }
  return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
  auto& feed = *static_cast<HtmlInputFeed*>(data);
  const Vector2 at = HtmlInputFeed::ToScreen(e->targetX, e->targetY);
  Input::QueueMouseMove(at);
  if (feed.mTouching) return EM_FALSE;  // a finger's emulated mouse
  // The DOM numbers the buttons 0 left, 1 middle, 2 right. Here right becomes 1, and middle and
  // any further button become 2.
  const int button = e->button == 0 ? 0 : e->button == 2 ? 1 : 2;
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      Input::QueueMouseButton(button, true);
      // Leaves before mMouseDown is set, so the release of this press queues no touch up.
      if (button == 0 && feed.mKeySwipes.playing()) break;  // a key's swipe has the finger
      if (button == 0 && !feed.mMouseDown) Input::QueueTouchDown(at);
      if (button == 0) feed.mMouseDown = true;
      break;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      Input::QueueMouseButton(button, false);
      if (button == 0 && feed.mMouseDown) Input::QueueTouchUp(at);
      if (button == 0) feed.mMouseDown = false;
      if (feed.mOnGesture) feed.mOnGesture();
      break;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      if (feed.mMouseDown) Input::QueueTouchMove(at);
      break;
    case EMSCRIPTEN_EVENT_MOUSELEAVE:
      // A drag that leaves the canvas with the left button held goes on. The touch is cancelled
      // only when the button is no longer down, as its release was then missed.
      if (feed.mMouseDown && (e->buttons & 1) == 0) {
        Input::QueueTouchCancel();
        feed.mMouseDown = false;
      }
      break;
    default: break;
  }
  return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
  auto& feed = *static_cast<HtmlInputFeed*>(data);
  const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
  if (!down && feed.mOnGesture) feed.mOnGesture();
  const std::string key = e->key;
  const auto code = HtmlInputFeed::KeyFor(key);
  // Repeats are dropped, so a held key queues one press and one release.
  if (code && !(down && e->repeat)) Input::QueueKey(*code, down);
  // Steering, unless the keys type into a field or a finger is down.
  if (down && !e->repeat && !feed.mTextInput && !feed.mTouching && !feed.mMouseDown) {
    // Directions have y up. The comparison is case-sensitive, so letters typed with Shift or Caps
    // Lock do not steer.
    if (key == "ArrowLeft" || key == "a") feed.mKeySwipes.Queue({-1, 0});
    if (key == "ArrowRight" || key == "d") feed.mKeySwipes.Queue({1, 0});
    if (key == "ArrowUp" || key == "w") feed.mKeySwipes.Queue({0, 1});
    if (key == "ArrowDown" || key == "s") feed.mKeySwipes.Queue({0, -1});
  }
  // A printable key is one character: typed text while a field has the keyboard.
  if (down && feed.mTextInput && !e->ctrlKey && !e->metaKey) {
    const auto* p = reinterpret_cast<const unsigned char*>(key.c_str());
    // The size test keeps out named keys such as "Enter". Repeats are not filtered here, so a held
    // key goes on typing.
    if (key.size() == 1 && p[0] >= 0x20 && p[0] < 0x7F) Input::QueueText(key);
    // Two-byte UTF-8 in Latin-1's upper half.
    if (key.size() == 2 && (p[0] & 0xE0) == 0xC0 && (p[0] & 0x1F) <= 3 && (p[0] & 0x1F) >= 2) {
      // Lead bytes C2 and C3 cover U+0080 to U+00FF, which fit in one byte: "é" arrives as C3 A9,
      // and (3 << 6) | 0x29 gives E9.
      Input::QueueText(std::string(1, static_cast<char>(((p[0] & 0x1F) << 6) | (p[1] & 0x3F))));
    }
  }
  // Keys without a KeyCode, such as F5, stay with the browser, except while a field is typing,
  // when each key is claimed.
  return code.has_value() || feed.mTextInput ? EM_TRUE : EM_FALSE;
}

}  // namespace

HtmlInputFeed::HtmlInputFeed() {
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouch);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, OnMouse);
  // Watched on the whole document, or a button released outside the canvas would leave mMouseDown
  // set.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, OnMouse);
  emscripten_set_mouseleave_callback(kCanvas, this, EM_TRUE, OnMouse);
  // Keys are taken from the window because a canvas receives them only while it has the focus.
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
}

// The callbacks hold a pointer to this object, so they must not outlive it. The call also drops
// html5 listeners registered elsewhere in the program.
HtmlInputFeed::~HtmlInputFeed() { emscripten_html5_remove_all_event_listeners(); }

Vector2 HtmlInputFeed::ToScreen(double cssX, double cssY) {
  double cssWidth = 1, cssHeight = 1;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  int width = 1, height = 1;
  emscripten_get_canvas_element_size(kCanvas, &width, &height);
  // With a canvas of 400 by 300 CSS pixels and a buffer of 800 by 600, both scales are 2, and the
  // point (100, 50) becomes (200, 500). A canvas without a size divides by 1 instead of 0.
  const double sx = width / (cssWidth > 0 ? cssWidth : 1), sy = height / (cssHeight > 0 ? cssHeight : 1);
  return {static_cast<float>(cssX * sx), static_cast<float>((cssHeight - cssY) * sy)};
}

std::optional<KeyCode> HtmlInputFeed::KeyFor(const std::string& key) {
  if (key.size() == 1) {
    const char c = key[0];
    // Both cases of a letter give the same key. The arithmetic needs the KeyCodes of A to Z, and
    // of the digits, to be consecutive.
    if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::kA) + (c - 'a'));
    if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::kA) + (c - 'A'));
    if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::kAlpha0) + (c - '0'));
    if (c == ' ') return KeyCode::kSpace;
    return std::nullopt;
  }
  if (key == "Escape" || key == "GoBack" || key == "BrowserBack") return KeyCode::kEscape;
  if (key == "Enter") return KeyCode::kReturn;
  if (key == "Backspace") return KeyCode::kBackspace;
  if (key == "Tab") return KeyCode::kTab;
  if (key == "ArrowUp") return KeyCode::kUpArrow;
  if (key == "ArrowDown") return KeyCode::kDownArrow;
  if (key == "ArrowLeft") return KeyCode::kLeftArrow;
  if (key == "ArrowRight") return KeyCode::kRightArrow;
  return std::nullopt;
}

}  // namespace brisko
