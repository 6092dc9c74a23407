#pragma once

#include "engine/core/Math.h"

namespace brisko {

class GameObject;
class InputField;
class Transform;
class UiKit;

// An on-screen keyboard for one field, as a phone shows its own: each key
// types into `field` directly, so a mouse alone can fill it. Keys are
// buttons named "Key_<character>" ("Key_7", "Key_A", "Key_Space") and
// "Key_Erase", under an element named `name`.
enum class KeypadKeys {
  kDigits,     // 0-9
  kNicknames,  // A-Z, 0-9, blank, underscore
};

struct KeypadDef {
  const char* name = "Keypad";
  Vector2 anchor{0.5f, 0.5f};
  Vector2 position{0, 0};
  KeypadKeys keys = KeypadKeys::kDigits;
};

GameObject& AddScreenKeypad(UiKit& kit, Transform& parent, InputField& field, const KeypadDef& def);

}  // namespace brisko
