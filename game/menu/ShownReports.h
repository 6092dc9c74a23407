#pragma once

#include "engine/core/Component.h"

namespace brisko {

// Small components on the menu's dialogs and panels that act when their
// object is shown, mostly by telling UIManager.

// On a dialog of the menu: when shown, tells UIManager, which hides the
// dialog shown before it and darkens the menu behind it.
class DialogManager : public Component {
 public:
  void OnEnable() override;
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

// On a panel of the menu: when shown, becomes the panel a language change
// redraws.
class PanelLanguageManager : public Component {
 public:
  void OnEnable() override;
};

}  // namespace brisko
