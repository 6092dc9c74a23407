/*
 * Turns the showing and hiding of menu objects into calls on UIManager or changes to other panels;
 * without a UIManager instance the reports are dropped.
 */
#include "game/menu/ShownReports.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/menu/UIManager.h"

namespace brisko {

void DialogManager::OnEnable() {
  if (UIManager* menu = UIManager::Instance()) menu->CallDialog(&gameObject());
}

void DialogManager::OnDisable() {
  if (UIManager* menu = UIManager::Instance()) menu->DialogClosed(&gameObject());
}

void VeilWhileShown::OnEnable() {
  for (CanvasGroup* group : veiled) {
    // The object stays active and just its group changes, so hiding it this way sends no OnDisable
    // to its components.
    group->alpha = 0;
    group->interactable = group->blocksRaycasts = false;
  }
}

void VeilWhileShown::OnDisable() {
  for (CanvasGroup* group : veiled) {
    // Sets fixed values instead of remembering earlier ones: a group that was half clear before
    // the veil comes back fully opaque and pressable.
    group->alpha = 1;
    group->interactable = group->blocksRaycasts = true;
  }
}

void BlockCall::OnEnable() {
  if (UIManager* menu = UIManager::Instance()) menu->CallBlock();
}

void AddBlockScreen::OnEnable() {
  if (BlockPanel != nullptr) BlockPanel->SetActive(true);
}

void PanelLanguageManager::OnEnable() {
  if (UIManager* menu = UIManager::Instance()) menu->CallPanel(&gameObject());
}

}  // namespace brisko
