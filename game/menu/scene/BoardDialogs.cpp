/*
 * Builds the two leaderboard dialogs with their scrolling rows, which start out hidden and without
 * text. AddScrolledRows makes the rows for both from a list of columns, and each dialog puts its
 * own labels and buttons around them. The parts returned are plain pointers through which other
 * menu code fills in the names, scores and dates. In the daily dialog the day and page buttons all
 * go through its DailyLeaderBoardEnable component, while sharing in the other goes to the menu,
 * which therefore has to outlive the dialog.
 */
#include "game/menu/scene/BoardDialogs.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "game/common/kit/UiKit.h"
#include "game/menu/LeaderBoardEnable.h"
#include "game/menu/UIManager.h"
#include "game/menu/scene/MenuWidgets.h"

namespace brisko {

namespace {

// Sets the distance between rows, their own height and that of their labels, as well as the length
// of the whole list, so they change together.
constexpr float kRowHeight = 96;

// One label of a row: x is measured from the row's left edge and width runs to the right from
// there, so the columns of a list must not run into each other or past the row's width.
struct Column {
  const char* name;
  float x;
  float width;
  TextAnchor alignment;
};

// Points into what AddScrolledRows has built: rows is the parent of the rows, and scroll moves it.
struct ScrolledRows {
  ScrollView* scroll = nullptr;
  Transform* rows = nullptr;
};

// `count` hidden rows of labels inside a viewport that scrolls them.
ScrolledRows AddScrolledRows(UiKit& kit, Transform& parent, Vector2 at, Vector2 size, int count,
                             std::initializer_list<Column> columns) {
  GameObject& viewport = kit.AddElement(parent, "Viewport", {0.5f, 0.5f}, at, size);
  // Faint, but it takes the drags that scroll the rows.
  viewport.AddComponent<Image>().color = {1, 1, 1, 0.04f};
  // Cuts off what lies outside the viewport; without it the rows that do not fit would be drawn
  // over the rest of the dialog.
  viewport.AddComponent<RectMask>();
  // Room for every row, hidden ones included: 10 rows make 960. A viewport 1300 high shows about
  // thirteen and a half rows at once.
  const float height = kRowHeight * static_cast<float>(count);
  // Hung from the top edge of the viewport, so the list begins with its first row in view and the
  // rest runs on below.
  GameObject& content = kit.AddElement(viewport.transform(), "Rows", {0.5f, 1}, {0, 0}, {size.x, height});
  auto& scroll = viewport.AddComponent<ScrollView>();
  // The scroll view has to be told which element it moves; the viewport itself stays in place.
  scroll.content = content.GetComponent<RectLayout>();
  for (int k = 0; k < count; ++k) {
    // Room for "Row", up to four digits and the closing null. Numbers are padded to two digits, so
    // k = 7 gives Row07, and snprintf would shorten a longer name rather than write past the end.
    char name[8];
    std::snprintf(name, sizeof name, "Row%02d", k);
    // Each row hangs one row height below the one before: row 0 at 0, row 3 at -288.
    GameObject& row = kit.AddElement(content.transform(), name, {0.5f, 1}, {0, -kRowHeight * static_cast<float>(k)},
                                     {size.x, kRowHeight});
    for (const Column& column : columns) {
      // The labels carry the column's name, the same in each row, so a cell is told apart by its
      // row and its column together.
      kit.AddLabel(row.transform(), {.name = column.name,
                                     .anchor = {0, 0.5f},
                                     .position = {column.x, 0},
                                     .size = {column.width, kRowHeight},
                                     .fontSize = 40,
                                     .alignment = column.alignment});
    }
    // Rows stay out of sight until there is an entry for them, so a short list shows no blank
    // lines.
    row.SetActive(false);
  }
  return {&scroll, &content.transform()};
}

}  // namespace

LeaderboardParts AddLeaderboardDialog(UiKit& kit, Transform& canvas, GameObject& blackPanel, UIManager& menu) {
  LeaderboardParts parts;
  GameObject& dialog = AddDialog(kit, canvas, blackPanel, {.name = "LeaderboardDialog", .title = TextKey::kLeaderboard});
  dialog.AddComponent<LeaderBoardEnable>();
  parts.dialog = &dialog;
  Transform& d = dialog.transform();
  kit.AddLabel(d, {.name = "YourBest",
                   .anchor = {0.5f, 1},
                   .position = {-250, -260},
                   .size = {460, 70},
                   .key = TextKey::kYourBestScore,
                   .fontSize = 40,
                   .color = {0.75f, 0.8f, 1, 1}});
  // Name and best score are left without text here and handed out to be filled in; only the
  // caption above them has a fixed key.
  parts.userName = &kit.AddLabel(
      d, {.name = "CurrentUserName", .anchor = {0.5f, 1}, .position = {-250, -340}, .size = {460, 80}, .fontSize = 50});
  parts.userBest = &kit.AddLabel(d, {.name = "CurrentUserHighScore",
                                     .anchor = {0.5f, 1},
                                     .position = {250, -300},
                                     .size = {400, 120},
                                     .fontSize = 80,
                                     .color = {1, 0.85f, 0.3f, 1}});
  // The columns fill the row's width of 1000: 0 to 120, 120 to 540, 540 to 760, then a gap of 20
  // and 780 to 1000. The gap keeps two right-aligned figures apart.
  const ScrolledRows rows = AddScrolledRows(kit, d, {0, -160}, {1000, 1300}, kLeaderboardRows,
                                            {{"Rank", 0, 120, TextAnchor::kMiddleLeft},
                                             {"Name", 120, 420, TextAnchor::kMiddleLeft},
                                             {"Score", 540, 220, TextAnchor::kMiddleRight},
                                             {"Place", 780, 220, TextAnchor::kMiddleRight}});
  parts.rows = rows.rows;
  // The part kept is the button's game object, not the button, so the whole thing can be shown or
  // hidden, caption included.
  parts.shareButton = &kit.AddButton(d, {.name = "LBShareBtn",
                                         .anchor = {0.5f, 0},
                                         .position = {0, 75},
                                         .size = {360, 110},
                                         .caption = TextKey::kShare,
                                         .captionSize = 42,
                                         .onClick = [&menu] { menu.ShareLeaderboardPicture(); }})
                           .gameObject();
  // Covers the back button and the title with the game's name, down to
  // the player's own best, which the picture shows.
  GameObject& picture = kit.AddElement(d, "LBImageScreen", {0.5f, 1}, {0, 0}, {1080, 250});
  picture.AddComponent<Image>().color = {0.08f, 0.1f, 0.22f, 1};
  kit.AddLabel(picture.transform(), {.name = "GameTitle",
                                     .size = {1000, 130},
                                     .key = TextKey::kStartUpTitle,
                                     .fontSize = 76,
                                     .color = kTitleGold,
                                     .raised = true});
  // Off in normal use, since it would cover the back button; it is handed out to be switched on
  // for the picture.
  picture.SetActive(false);
  parts.pictureScreen = &picture;
  return parts;
}

DailyLeaderboardParts AddDailyLeaderboardDialog(UiKit& kit, Transform& canvas, GameObject& blackPanel) {
  DailyLeaderboardParts parts;
  GameObject& dialog =
      AddDialog(kit, canvas, blackPanel, {.name = "DailyLeaderboardDialog", .title = TextKey::kDailyLeaderboard});
  // Holds the day and page on show for this dialog; the four buttons below only tell it which way
  // to move.
  auto& opener = dialog.AddComponent<DailyLeaderBoardEnable>();
  parts.dialog = &dialog;
  Transform& d = dialog.transform();
  parts.date = &kit.AddLabel(
      d,
      {.name = "DailyChallengeLBDate", .anchor = {0.5f, 1}, .position = {0, -260}, .size = {900, 80}, .fontSize = 50});
  parts.reward = &kit.AddLabel(d, {.name = "DailyChallengeLB_Reward",
                                   .anchor = {0.5f, 1},
                                   .position = {0, -340},
                                   .size = {900, 70},
                                   .fontSize = 44,
                                   .color = {1, 0.85f, 0.3f, 1}});
  // Copied into each handler, because the handlers run after this function and its locals are
  // gone.
  DailyLeaderBoardEnable* days = &opener;
  // Day 1 is today: the day before is one further back.
  parts.earlierDay = &kit.AddButton(d, {.name = "PrevDateBtn",
                                        .anchor = {0.5f, 1},
                                        .position = {-260, -450},
                                        .size = {420, 110},
                                        .caption = TextKey::kEarlierDay,
                                        .captionSize = 40,
                                        .onClick = [days] { days->ChangeDay(1); }});
  // Days count backwards from today, so a later day is a step of -1: from day 3 it leads to day 2.
  parts.laterDay = &kit.AddButton(d, {.name = "NxtDateBtn",
                                      .anchor = {0.5f, 1},
                                      .position = {260, -450},
                                      .size = {420, 110},
                                      .caption = TextKey::kLaterDay,
                                      .captionSize = 40,
                                      .onClick = [days] { days->ChangeDay(-1); }});
  // The columns meet without a gap and fill the width of 1000: 560, then 200, then 240. The
  // viewport is lower than the other board's, 1060 against 1300, to leave room for the day buttons
  // above and the page buttons below.
  const ScrolledRows rows = AddScrolledRows(kit, d, {0, -120}, {1000, 1060}, kDailyLeaderboardRows,
                                            {{"RankAndName", 0, 560, TextAnchor::kMiddleLeft},
                                             {"Place", 560, 200, TextAnchor::kMiddleRight},
                                             {"Time", 760, 240, TextAnchor::kMiddleRight}});
  parts.rows = rows.rows;
  // Handed out here, though not for the other board, so that the list's scroll position can be
  // reached when its rows change.
  parts.scroll = rows.scroll;
  // Pages count the other way round from days: an earlier page is -1 here, while an earlier day is
  // 1 above. Swapping the signs to match would turn the paging round.
  parts.earlierPage = &kit.AddButton(d, {.name = "PrevDataBtn",
                                         .anchor = {0.5f, 0},
                                         .position = {-260, 120},
                                         .size = {420, 110},
                                         .caption = TextKey::kEarlierPage,
                                         .captionSize = 40,
                                         .onClick = [days] { days->ChangeData(-1); }});
  // Both page buttons are returned as buttons, like the day buttons, so that code outside can set
  // their state as well as their visibility.
  parts.laterPage = &kit.AddButton(d, {.name = "NxtDataBtn",
                                       .anchor = {0.5f, 0},
                                       .position = {260, 120},
                                       .size = {420, 110},
                                       .caption = TextKey::kLaterPage,
                                       .captionSize = 40,
                                       .onClick = [days] { days->ChangeData(1); }});
  return parts;
}

}  // namespace brisko
