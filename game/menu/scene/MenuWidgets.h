#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/common/texts/TextKey.h"

namespace brisko {

class Button;
class GameObject;
class Transform;
class UiKit;
struct ButtonDef;

struct DialogDef {
  std::string name;
  std::optional<TextKey> title;
  // Before the dialog closes (the settings dialog saves).
  std::function<void()> onClose;
};

// A dialog of the menu over the darkened menu: it reports itself to
// UIManager when shown (so opening one closes the one before), has a title
// and a back button that closes it and the backdrop `blackPanel`.
GameObject& AddDialog(UiKit& kit, Transform& canvas, GameObject& blackPanel, const DialogDef& def);

// A button that fades in each time it is shown, and takes presses only once
// its fade has finished.
Button& AddFadingButton(UiKit& kit, Transform& parent, ButtonDef def);

// A box over part of a dialog, hidden until its flow shows it, with a back
// button that hides it again.
GameObject& AddDialogBox(UiKit& kit, Transform& dialog, const std::string& name, float height = 1300);

}  // namespace brisko
