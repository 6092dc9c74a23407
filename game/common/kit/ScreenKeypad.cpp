/*
 * Builds a grid of buttons from rows of characters, where each character decides its button's
 * name, face and action. The chosen key set gives the rows and the key size, and the pad's size
 * and each key's place follow from those. A press reads the field's text, changes its end and sets
 * it again, so the pad keeps no text of its own.
 */
#include "game/common/kit/ScreenKeypad.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/common/kit/UiKit.h"

namespace brisko {

namespace {

// Rows may differ in length: the longest sets the pad's width, and shorter ones start at the left
// edge, which is why the digit pad's last row opens with a blank to keep 0 under 8.
struct Layout {
  std::vector<std::string> rows;  // characters of each row; '#' is the erase key
  float key;                      // a key's side, canvas units
};

Layout LayoutOf(KeypadKeys keys) {
  if (keys == KeypadKeys::kDigits) return {{"123", "456", "789", " 0#"}, 170};
  return {{"1234567890", "ABCDEFGHIJ", "KLMNOPQRST", "UVWXYZ_ #"}, 96};
}

std::string KeyName(char c) {
  if (c == '#') return "Key_Erase";
  if (c == ' ') return "Key_Space";
  return std::string("Key_") + c;
}

}  // namespace

GameObject& AddScreenKeypad(UiKit& kit, Transform& parent, InputField& field, const KeypadDef& def) {
  const Layout layout = LayoutOf(def.keys);
  const float gap = layout.key * 0.12f;
  const float pitch = layout.key + gap;
  std::size_t widest = 0;
  for (const std::string& row : layout.rows) widest = std::max(widest, row.size());
  const Vector2 size(pitch * static_cast<float>(widest), pitch * static_cast<float>(layout.rows.size()));
  GameObject& pad = kit.AddElement(parent, def.name, def.anchor, def.position, size);
  // The buttons' handlers keep this pointer after the function returns, so the field must live as
  // long as the keys can be pressed.
  InputField* target = &field;
  for (std::size_t r = 0; r < layout.rows.size(); ++r) {
    const std::string& row = layout.rows[r];
    for (std::size_t c = 0; c < row.size(); ++c) {
      const char key = row[c];
      // A blank on the digit pad is only a gap.
      if (key == ' ' && def.keys == KeypadKeys::kDigits) continue;
      // Positions are key centres measured from the pad's middle, with y going up. On the digit
      // pad the pitch is 170 + 20.4 = 190.4 and the pad 571.2 by 761.6, so "1" lies at (-190.4,
      // 285.6) and "5" at (0, 95.2).
      const Vector2 at((static_cast<float>(c) + 0.5f) * pitch - size.x / 2,
                       size.y / 2 - (static_cast<float>(r) + 0.5f) * pitch);
      ButtonDef button{
          .name = KeyName(key), .position = at, .size = {layout.key, layout.key}, .colour = {0.25f, 0.25f, 0.3f, 1}};
      if (key == '#') {
        button.caption = TextKey::kErase;
        button.onClick = [target] {
          std::string text = target->text();
          if (!text.empty()) text.pop_back();
          target->SetText(std::move(text));
        };
      } else {
        button.onClick = [target, key] { target->SetText(target->text() + key); };
      }
      Button& made = kit.AddButton(pad.transform(), button);
      if (key != '#') {
        kit.AddLabel(made.transform(), {.name = "Text",
                                        .size = {layout.key, layout.key},
                                        .text = key == ' ' ? std::string("[ ]") : std::string(1, key),
                                        .fontSize = static_cast<int>(layout.key * 0.5f)});
      }
    }
  }
  return pad;
}

}  // namespace brisko
