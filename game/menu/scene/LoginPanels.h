#pragma once

#include <functional>
#include <string>

namespace brisko {

class Button;
class GameObject;
class InputField;
class Label;
class Toggle;
class Transform;
class UIManager;
class UiKit;

// The first-open panels of the menu, each reporting itself to UIManager as
// the panel on show: the language, the mobile number, the PIN (with its
// countdown and tries) and the nickname. Each binds its own fields and
// buttons to UIManager; a mouse alone can fill them from their keypads.

struct LanguagePanelParts {
  GameObject* panel = nullptr;
  Toggle* toggles[3] = {};  // in language-id order
  Button* continueButton = nullptr;
};
// "Continue" opens `afterLanguage`: the number panel for a new player, the
// play panel for a known one.
LanguagePanelParts AddLanguagePanel(UiKit& kit, Transform& canvas, UIManager& menu, std::function<void()> afterLanguage);

struct NumberPanelParts {
  GameObject* panel = nullptr;
  InputField* field = nullptr;
  Label* invalid = nullptr;
};
NumberPanelParts AddNumberPanel(UiKit& kit, Transform& canvas, UIManager& menu, GameObject& languagePanel);

struct PinPanelParts {
  GameObject* panel = nullptr;
  Label* prompt = nullptr;
  InputField* field = nullptr;
  Label* timer = nullptr;
  Label* attempts = nullptr;
  GameObject* submit = nullptr;
  Label* devNotice = nullptr;
};
// The development service's PIN notice shows when `devPinFor` is given.
PinPanelParts AddPinPanel(UiKit& kit, Transform& canvas, UIManager& menu, GameObject& numberPanel,
                          std::function<std::string(const std::string&)> devPinFor);

struct NamePanelParts {
  GameObject* panel = nullptr;
  InputField* field = nullptr;
  Label* message = nullptr;
};
NamePanelParts AddNamePanel(UiKit& kit, Transform& canvas, UIManager& menu);

}  // namespace brisko
