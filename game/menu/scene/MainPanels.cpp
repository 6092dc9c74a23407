/*
 * Builds the panels and buttons of the main menu and binds to UIManager those whose action is
 * known here. The play panel shows the balances and starts the games, and the character panel lies
 * over it, reading and changing the chosen character through ScoreManager::CharacterID and
 * UIManager. Buttons that open dialogs are returned without a handler, for the caller to bind. The
 * character panel takes the objects it veils as arguments, so the play panel, the menu buttons and
 * the banner must be built before it. Handlers refer to the menu, which must outlive them.
 */
#include "game/menu/scene/MainPanels.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/characters/Characters.h"
#include "game/common/kit/Icons.h"
#include "game/common/kit/UiKit.h"
#include "game/common/state/ScoreManager.h"
#include "game/menu/CharacterPriceTag.h"
#include "game/menu/ShownReports.h"
#include "game/menu/UIManager.h"
#include "game/menu/scene/MenuWidgets.h"

namespace brisko {

namespace {

constexpr Color kSecondary{0.35f, 0.35f, 0.45f, 1};

// A caption above its figure, the figure beside the picture of what it
// counts; one alone in its row has room for a long caption on one line.
Label& AddFigure(UiKit& kit, Transform& parent, const char* name, TextKey caption, std::shared_ptr<Texture> icon,
                 Vector2 at, float width = 330) {
  // Both parts are placed from one point: for coins at (-360, 640) the caption is at (-360, 690)
  // and the amount at (-340, 620), a little right and below. The width given applies to the
  // caption alone; the amount stays 220 wide.
  kit.AddLabel(parent, {.name = std::string(name) + "Caption",
                        .position = at + Vector2(0, 50),
                        .size = {width, 70},
                        .key = caption,
                        .fontSize = 36,
                        .color = {0.75f, 0.8f, 1, 1}});
  return kit.AddAmount(
      parent,
      {.name = name, .position = at - Vector2(-20, 20), .size = {220, 80}, .icon = std::move(icon), .fontSize = 56});
}

}  // namespace

void AddBackdrop(UiKit& kit, Transform& canvas) {
  // Its colour is the stage camera's clear (kMenuBackdrop), which shows the model.
  GameObject& backdrop = kit.AddPanel(canvas, {.name = "Backdrop", .background = kClear, .shown = true});
  kit.AddLogo(backdrop.transform(), {.anchor = {0.5f, 1}, .position = {-40, -130}, .emblemSize = 120, .fontSize = 64});
}

PlayPanelParts AddPlayPanel(UiKit& kit, Transform& canvas, UIManager& menu) {
  PlayPanelParts parts;
  GameObject& panel = kit.AddPanel(canvas, {.name = "Panelpaly", .background = {0, 0, 0, 0}});
  panel.AddComponent<PanelLanguageManager>();
  parts.panel = &panel;
  Transform& p = panel.transform();
  // The three columns are 360 apart and their captions 330 wide, which leaves 30 between
  // neighbours. A wider caption needs wider spacing too.
  parts.coins = &AddFigure(kit, p, "CoinCountLBL", TextKey::kProfileCoins, Icons::Coin(), {-360, 640});
  parts.diamonds = &AddFigure(kit, p, "DiamondCountLBL", TextKey::kDiamonds, Icons::Diamond(), {0, 640});
  parts.lives = &AddFigure(kit, p, "LivesTxt", TextKey::kLives, Icons::Life(), {360, 640});
  // Alone in its row, so its caption may take 700 instead of the default 330.
  parts.drawPoints =
      &AddFigure(kit, p, "VexaPointsTXT", TextKey::kProfileDrawPoints, Icons::DrawPoints(), {0, 470}, 700);
  // The number passed tells the menu which game the character is being chosen for: 0 from this
  // button, 1 from the AR game's below.
  AddFadingButton(kit, p,
                  {.name = "PlayButton",
                   .position = {0, 110},
                   .size = {640, 180},
                   .caption = TextKey::kPlay,
                   .colour = {0.1f, 0.6f, 0.3f, 1},
                   .captionSize = 80,
                   .onClick = [&menu] { menu.SelectCharacterPanelButton(0); }});
  parts.arGame = &AddFadingButton(
      kit, p,
      {.name = "ARGameButton", .position = {0, -70}, .size = {640, 140}, .caption = TextKey::kArGame, .onClick = [&menu] {
         menu.SelectCharacterPanelButton(1);
       }});
  // Goes straight to PlayAR_1, without the call to SelectCharacterPanelButton that the two buttons
  // above make.
  parts.arShooter = &AddFadingButton(kit, p,
                                     {.name = "ARShooterButton",
                                      .position = {0, -230},
                                      .size = {640, 140},
                                      .caption = TextKey::kArShooter,
                                      .onClick = [&menu] { menu.PlayAR_1(); }});
  // This button and the next get no onClick here, so they need a handler bound through parts
  // before a press can open anything.
  parts.prizeDraw = &AddFadingButton(kit, p,
                                     {.name = "VexatolviButton",
                                      .position = {0, -390},
                                      .size = {640, 140},
                                      .caption = TextKey::kPrizeDraw,
                                      .colour = {0.7f, 0.35f, 0.1f, 1}});
  parts.abilities = &AddFadingButton(kit, p,
                                     {.name = "AbilitiesButton",
                                      .position = {0, -550},
                                      .size = {640, 140},
                                      .caption = TextKey::kShopAbilities,
                                      .colour = {0.45f, 0.3f, 0.75f, 1}});
  return parts;
}

GameObject& AddCharacterPanel(UiKit& kit, Transform& canvas, UIManager& menu, std::initializer_list<GameObject*> behind) {
  // Clear, and what it covers veiled while it is open: the model on show is
  // drawn by the stage camera behind the interface.
  GameObject& panel = kit.AddPanel(canvas, {.name = "PanelCharacterSelect", .background = kClear});
  panel.AddComponent<PanelLanguageManager>();
  // Collects one CanvasGroup for each object behind. The list itself is read only during this
  // call, but the groups stay referenced by the component, so those objects must live as long as
  // the panel.
  auto& veil = panel.AddComponent<VeilWhileShown>();
  for (GameObject* object : behind) {
    auto* group = object->GetComponent<CanvasGroup>();
    // Reuses a group the object already has, so that it doesn't end up with two, and adds one only
    // where there is none.
    veil.veiled.push_back(group != nullptr ? group : &object->AddComponent<CanvasGroup>());
  }
  Transform& p = panel.transform();
  kit.AddLabel(p, {.name = "Title",
                   .anchor = {0.5f, 1},
                   .position = {0, -300},
                   .size = {1000, 140},
                   .key = TextKey::kChooseRunner,
                   .fontSize = 56,
                   .raised = true});
  // The carousel goes round the six characters either way.
  const auto step = [&menu](int by) {
    // CharacterID is read at the press, not when the panel is built, so each step starts from the
    // current choice. Adding kCharacterCount keeps the sum from going negative, where % would give
    // a negative id. With six characters, going back from 0 gives (0 - 1 + 6) % 6 = 5, and going
    // on from 5 gives (5 + 1 + 6) % 6 = 0.
    return [&menu, by] { menu.SelectCharacter((ScoreManager::CharacterID + by + kCharacterCount) % kCharacterCount); };
  };
  kit.AddButton(p, {.name = "PreviousButton",
                    .anchor = {0, 0.5f},
                    .position = {120, 0},
                    .size = {160, 220},
                    .colour = kSecondary,
                    .onClick = step(-1)});
  // The arrow is plain text rather than a TextKey caption, so it is a label of its own with the
  // button's anchor, position and size. Move or resize the two together; the same holds for the
  // next arrow.
  kit.AddLabel(p, {.name = "PreviousArrow",
                   .anchor = {0, 0.5f},
                   .position = {120, 0},
                   .size = {160, 220},
                   .text = "<",
                   .fontSize = 110});
  kit.AddButton(p, {.name = "NextButton",
                    .anchor = {1, 0.5f},
                    .position = {-120, 0},
                    .size = {160, 220},
                    .colour = kSecondary,
                    .onClick = step(1)});
  kit.AddLabel(
      p,
      {.name = "NextArrow", .anchor = {1, 0.5f}, .position = {-120, 0}, .size = {160, 220}, .text = ">", .fontSize = 110});
  // A character for sale shows its price under the title.
  GameObject& tag = kit.AddElement(p, "PriceTag", {0.5f, 1}, {0, -440}, {520, 120});
  tag.AddComponent<Image>().color = {0.05f, 0.08f, 0.2f, 0.85f};
  // The component sits on the panel and reaches the tag and its price label through these two
  // pointers, so both must be set for it to have something to show.
  auto& priceTag = panel.AddComponent<CharacterPriceTag>();
  priceTag.tag = &tag;
  priceTag.price = &kit.AddLabel(
      tag.transform(), {.name = "Price", .size = {520, 120}, .fontSize = 72, .color = kTitleGold, .raised = true});
  GameObject* self = &panel;
  kit.AddButton(p, {.name = "BackButton",
                    .anchor = {0.5f, 0},
                    .position = {-230, 300},
                    .size = {360, 160},
                    .caption = TextKey::kBack,
                    .colour = kSecondary,
                    .onClick = [self, &menu] {
                      // The menu handles the return while this panel is still active; the handler
                      // then hides the panel itself.
                      menu.CharacterPanelBack();
                      self->SetActive(false);
                    }});
  AddFadingButton(kit, p,
                  {.name = "PlayButton",
                   .anchor = {0.5f, 0},
                   .position = {230, 300},
                   .size = {360, 160},
                   .caption = TextKey::kPlay,
                   .colour = {0.1f, 0.6f, 0.3f, 1},
                   .onClick = [&menu] { menu.PlayGame(); }});
  return panel;
}

MenuButtonParts AddMenuButtons(UiKit& kit, Transform& canvas, UIManager& menu) {
  MenuButtonParts parts;
  // Switches a new button off and returns its address, so that building, hiding and storing fit in
  // one expression. The reference must be to a lasting button, as the address is kept.
  const auto hidden = [](Button& button) {
    button.gameObject().SetActive(false);
    return &button;
  };
  parts.close = hidden(AddFadingButton(kit, canvas,
                                       {.name = "CloseButton",
                                        .anchor = {1, 1},
                                        .position = {-40, -80},
                                        .size = {170, 120},
                                        .caption = TextKey::kQuit,
                                        .colour = {0.6f, 0.15f, 0.15f, 1},
                                        .captionSize = 36,
                                        .onClick = [&menu] { menu.AppClose(); }}));
  // Each slot points at a field of the local parts, so the loop fills the struct directly. The
  // slots are good only until this function returns, while the Button pointers written through
  // them are what the caller receives.
  struct Item {
    const char* name;
    TextKey caption;
    Button** slot;
    std::shared_ptr<Texture> icon;
  };
  // Only the settings button has a picture; a null icon leaves the others with their caption
  // alone.
  const Item items[] = {{"SettingsBtn", TextKey::kSettings, &parts.settings, Icons::Settings()},
                        {"LeaderboardBtn", TextKey::kLeaderboard, &parts.leaderboard, nullptr},
                        {"DailyLeaderboardBtn", TextKey::kDailyLeaderboard, &parts.dailyLeaderboard, nullptr},
                        {"ProfileBtn", TextKey::kProfile, &parts.profile, nullptr}};
  // The count must match the table above. Centres run -390, -130, 130, 390, even about the middle,
  // and buttons 245 wide at steps of 260 leave 15 between them.
  for (int i = 0; i < 4; ++i) {
    *items[i].slot = hidden(AddFadingButton(kit, canvas,
                                            {.name = items[i].name,
                                             .anchor = {0.5f, 0},
                                             .position = {-390.0f + 260.0f * static_cast<float>(i), 130},
                                             .size = {245, 150},
                                             .caption = items[i].caption,
                                             .captionIcon = items[i].icon,
                                             .colour = {0.2f, 0.3f, 0.6f, 1},
                                             .captionSize = 34}));
  }
  return parts;
}

// The height is a tight fit: centred at 305 and 170 high, the banner spans 220 to 390. The play
// button below reaches up to 200 and the draw points' amount above comes down to 410, so 20 is
// left on either side.
DailyChallengeParts AddDailyChallengeBanner(UiKit& kit, Transform& canvas) {
  DailyChallengeParts parts;
  // The games' column starts lower to leave it the room under the balances.
  GameObject& banner = kit.AddElement(canvas, "DailyChallengePanel", {0.5f, 0.5f}, {0, 305}, {980, 170});
  banner.AddComponent<Image>().color = {0.5f, 0.25f, 0.6f, 0.95f};
  parts.panel = &banner;
  Transform& b = banner.transform();
  kit.AddLabel(b, {.name = "Heading",
                   .anchor = {0.5f, 1},
                   .position = {-80, -12},
                   .size = {700, 50},
                   .key = TextKey::kDailyChallenge,
                   .fontSize = 36,
                   .color = {1, 0.85f, 0.3f, 1}});
  // Set 80 left of the middle to leave room for the close button: 760 wide, it ends at 300, while
  // the banner's right edge is at 490. Its text is left for the holder of parts to write.
  parts.text =
      &kit.AddLabel(b, {.name = "DailyChallengeTXT", .position = {-80, -30}, .size = {760, 100}, .fontSize = 36});
  GameObject* self = &banner;
  // Dismissing only hides the banner, so it can be shown again through parts.panel.
  kit.AddButton(b, {.name = "CloseButton",
                    .anchor = {1, 0.5f},
                    .position = {-70, 0},
                    .size = {110, 110},
                    .caption = TextKey::kDismiss,
                    .colour = {0.3f, 0.15f, 0.35f, 1},
                    .onClick = [self] { self->SetActive(false); }});
  // Starts hidden, so whoever writes the challenge's text must also switch the panel on.
  banner.SetActive(false);
  return parts;
}

}  // namespace brisko
