#pragma once

namespace brisko {

class Button;
class GameObject;
class Label;
class ScrollView;
class Transform;
class UIManager;
class UiKit;

// The menu's two leaderboards, each a dialog that reads its board when
// opened. Their rows start hidden; the board's reply fills and shows them.

inline constexpr int kLeaderboardRows = 20;
inline constexpr int kDailyLeaderboardRows = 20;

struct LeaderboardParts {
  GameObject* dialog = nullptr;
  Transform* rows = nullptr;  // rows of four labels: rank, name, score, place
  Label* userName = nullptr;
  Label* userBest = nullptr;
  GameObject* shareButton = nullptr;
  // The game's name over the board's top while its picture is taken.
  GameObject* pictureScreen = nullptr;
};
// Its share button shares a picture of the board (UIManager::ShareLeaderboardPicture).
LeaderboardParts AddLeaderboardDialog(UiKit& kit, Transform& canvas, GameObject& blackPanel, UIManager& menu);

struct DailyLeaderboardParts {
  GameObject* dialog = nullptr;
  Transform* rows = nullptr;  // rows of three labels: rank and name, place, time
  ScrollView* scroll = nullptr;
  Label* date = nullptr;
  Label* reward = nullptr;
  Button* laterDay = nullptr;
  Button* earlierDay = nullptr;
  Button* laterPage = nullptr;
  Button* earlierPage = nullptr;
};
DailyLeaderboardParts AddDailyLeaderboardDialog(UiKit& kit, Transform& canvas, GameObject& blackPanel);

}  // namespace brisko
