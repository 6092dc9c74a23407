#pragma once

#include <memory>

#include "engine/core/SingleInstance.h"
#include "engine/task/Behaviour.h"
#include "game/common/texts/FontSet.h"

namespace brisko {

class Font;
class GameObject;
struct GameSettings;

// The score screen's controller, shown after a run the player closed from
// the game-over screen: replay, skip back into the runner, the main menu,
// and sharing. It holds the screen's three fonts.
class HiScore : public SingleInstance<HiScore, Behaviour> {
 public:
  GameObject* PanelLoading = nullptr;
  std::shared_ptr<Font> SinhalaFont;
  std::shared_ptr<Font> EnglishFont;
  std::shared_ptr<Font> TamilFont;
  GameObject* PanelReward = nullptr;
  GameObject* PanelScore = nullptr;
  GameObject* ShareButtonOB = nullptr;
  GameObject* PlayButtonOB = nullptr;
  GameObject* MenuButtonOB = nullptr;

  [[nodiscard]] FontSet Fonts() const { return {SinhalaFont, EnglishFont, TamilFont}; }

  // --- buttons ---
  // A new run: score, coins and the coin revive's price start again.
  void ReplayGame();
  // Back into the runner, keeping the coin revive's price.
  void Click_Skip();
  void Click_MainMenu();
  void Click_ShowScore();
  void ShareScreenPicture();
  // Shares the picture shipped with the game ("AA.png" in the asset folder).
  void ShareNative();
  void ScheduleNotification();

  void Awake() override;

 private:
  Task SaveAndShare();
};

}  // namespace brisko
