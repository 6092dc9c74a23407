#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace brisko {

class CanvasGroup;

// Small components on the menu's dialogs and panels that act when their
// object is shown, mostly by telling UIManager.

// On a dialog of the menu: when shown, tells UIManager, which hides the
// dialog shown before it and darkens the menu behind it; when hidden
// however it closes (its back button, or a purchase it completes), tells it
// again, so the menu is lit again unless another dialog took its place.
class DialogManager : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

// On an object that darkens the menu behind it while shown.
class BlockCall : public Component {
 public:
  void OnEnable() override;
};

// On a panel that brings its own blocking panel up with it.
class AddBlockScreen : public Component {
 public:
  GameObject* BlockPanel = nullptr;
  void OnEnable() override;
};

// On a panel drawn clear over others (the runner carousel over the menu):
// while it is shown, what lies under it is veiled, neither drawn nor
// pressable, since the panel would take every press meant for it.
class VeilWhileShown : public Component {
 public:
  std::vector<CanvasGroup*> veiled;
  void OnEnable() override;
  void OnDisable() override;
};

// On a panel of the menu: when shown, becomes the panel a language change
// redraws.
class PanelLanguageManager : public Component {
 public:
  void OnEnable() override;
};

}  // namespace brisko
