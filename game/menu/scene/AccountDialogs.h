#pragma once

namespace brisko {

class AudioManager;
class GameObject;
class InputField;
class Label;
class Toggle;
class Transform;
class UIManager;
class UiKit;

// The menu's dialogs about the player: settings, the profile with its
// rename, and the blocking dialog.

struct SettingsParts {
  GameObject* dialog = nullptr;
  Toggle* arInstructions = nullptr;
};
// Seven switches (sound, music, the three languages, the runner tutorial,
// the AR instructions) and clearing all data; closing it saves.
SettingsParts AddSettingsDialog(UiKit& kit, Transform& canvas, GameObject& blackPanel, UIManager& menu,
                                AudioManager& audio);

struct ProfileParts {
  GameObject* dialog = nullptr;
  GameObject* profilePanel = nullptr;  // the figures; the rename lies under it
  Label* renameMessage = nullptr;
};
ProfileParts AddProfileDialog(UiKit& kit, Transform& canvas, GameObject& blackPanel, UIManager& menu);

struct BlockerParts {
  GameObject* dialog = nullptr;
  Label* message = nullptr;
};
// Shown over everything with the menu's input off; nothing closes it.
BlockerParts AddBlockerDialog(UiKit& kit, Transform& canvas);

}  // namespace brisko
