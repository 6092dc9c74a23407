#include "game/menu/ShownReports.h"

#include "engine/core/GameObject.h"
#include "game/menu/UIManager.h"

namespace brisko {

void DialogManager::OnEnable() {
  if (UIManager* menu = UIManager::Instance()) menu->CallDialog(&gameObject());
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
