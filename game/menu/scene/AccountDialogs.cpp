/*
 * Builds the settings, profile and blocking dialogs in code and returns pointers to the parts that
 * other menu code needs. The handlers hold references to the menu and the audio manager and run
 * long after these functions return, so both have to outlive the dialogs. Settings and profile
 * each lay two areas on top of each other and switch between them by showing or hiding the upper
 * one. That makes the order of creation matter: what is added later is drawn over what came
 * before.
 */
#include "game/menu/scene/AccountDialogs.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/common/kit/ScreenKeypad.h"
#include "game/common/kit/UiKit.h"
#include "game/common/sound/AudioManager.h"
#include "game/common/state/ScoreManager.h"
#include "game/menu/ProfileEnable.h"
#include "game/menu/SettingsEnable.h"
#include "game/menu/ShownReports.h"
#include "game/menu/UIManager.h"
#include "game/menu/scene/MenuWidgets.h"

namespace brisko {

namespace {

// Components run from 0 to 1, with opacity last. kSecondary is for the buttons that back out,
// kDanger for the two that lead to clearing the data.
constexpr Color kSecondary{0.35f, 0.35f, 0.45f, 1};
constexpr Color kCaption{0.75f, 0.8f, 1, 1};
constexpr Color kDanger{0.6f, 0.15f, 0.15f, 1};

// An opaque area of a dialog below its title bar.
GameObject& AddDialogArea(UiKit& kit, Transform& dialog, const char* name) {
  GameObject& area = kit.AddElement(dialog, name, {0.5f, 0.5f}, {0, -120}, {1080, 1680});
  // Full opacity is what lets one area hide another: the question covers the switches and the
  // figures cover the rename only because nothing shows through.
  area.AddComponent<Image>().color = {0.08f, 0.1f, 0.22f, 1};
  return area;
}

}  // namespace

SettingsParts AddSettingsDialog(UiKit& kit, Transform& canvas, GameObject& blackPanel, UIManager& menu,
                                AudioManager& audio) {
  SettingsParts parts;
  GameObject& dialog = AddDialog(
      kit, canvas, blackPanel,
      {.name = "SettingsDialog", .title = TextKey::kSettings, .onClose = [&menu] { menu.SaveValuesSettings(); }});
  parts.dialog = &dialog;
  Transform& d = dialog.transform();
  // This component keeps the switches by index; ToggleAry is empty of them until the loop below
  // has run, which is before any handler can be pressed.
  auto& shown = dialog.AddComponent<SettingsEnable>();
  struct Row {
    const char* name;
    TextKey caption;
    std::function<void(bool)> onChange;
  };
  // The handlers outlive this function, so they copy this pointer instead of referring to a local.
  SettingsEnable* switches = &shown;
  // Makes the handler of one language switch; id is both the value of LanID and the distance from
  // kSinhala in ToggleAry. With English on show, LanID is 1: switching it off finds id 1, sets the
  // switch on again and then calls SelectEnglish(0). The switch is set without notifying, or this
  // handler would run again from inside itself.
  const auto language = [&menu, switches](int id, void (UIManager::*select)(int)) {
    return [&menu, switches, id, select](bool on) {
      // The language on show stays on: choosing another switches it off.
      if (!on && ScoreManager::LanID == id)
        switches->ToggleAry[SettingsEnable::kSinhala + id]->SetIsOnWithoutNotify(true);
      (menu.*select)(on ? 1 : 0);
    };
  };
  // The order here is the order of the indices in SettingsEnable: the language handlers reach
  // their switch through kSinhala + id and the AR switch is fetched by kArInstructions. A row
  // moved here without its index would tie a handler to the wrong switch. The AR handler ignores
  // the new value, as switchARTute takes none.
  const Row rows[SettingsEnable::kSwitchCount] = {
      {"SoundToggle", TextKey::kSoundToggle, [&audio](bool on) { audio.SFX_turnOn(on); }},
      {"MusicToggle", TextKey::kMusicToggle, [&audio](bool on) { audio.BG_turnOn(on); }},
      {"SinhalaToggle", TextKey::kLanguageSinhala, language(0, &UIManager::SelectSinhala)},
      {"EnglishToggle", TextKey::kLanguageEnglish, language(1, &UIManager::SelectEnglish)},
      {"TamilToggle", TextKey::kLanguageTamil, language(2, &UIManager::SelectTamil)},
      {"RunnerTutorialToggle", TextKey::kRunnerTutorialToggle, [&audio](bool on) { audio.Help_turnOn(on); }},
      {"ArInstructionsToggle", TextKey::kArInstructionsToggle, [&menu](bool) { menu.switchARTute(); }},
  };
  // Rows step down by 150 from 560, so the first is at 560 and the seventh at 560 - 900 = -340,
  // clear of the button at -620. A further row would come to -490.
  for (int i = 0; i < SettingsEnable::kSwitchCount; ++i) {
    shown.ToggleAry[i] = &kit.AddToggle(d, {.name = rows[i].name,
                                            .position = {0, 560 - 150.0f * static_cast<float>(i)},
                                            .size = {700, 120},
                                            .caption = rows[i].caption,
                                            .onChange = rows[i].onChange});
  }
  parts.arInstructions = shown.ToggleAry[SettingsEnable::kArInstructions];
  // Clearing loses the coins, the runners bought and the login at once: the
  // player confirms it first. The question is made after the button, so
  // it is drawn over it.
  Button& clearData = kit.AddButton(d, {.name = "ClearDataButton",
                                        .position = {0, -620},
                                        .size = {560, 140},
                                        .caption = TextKey::kClearData,
                                        .colour = kDanger});
  GameObject& confirm = AddDialogArea(kit, d, "ClearDataConfirm");
  Transform& c = confirm.transform();
  kit.AddLabel(
      c,
      {.name = "Question", .position = {0, 150}, .size = {900, 420}, .key = TextKey::kClearDataQuestion, .fontSize = 52});
  GameObject* question = &confirm;
  // Added as a listener after the fact, because the question does not exist yet when its button is
  // made.
  clearData.onClick.AddListener([question] { question->SetActive(true); });
  kit.AddButton(c, {.name = "CancelButton",
                    .position = {-230, -290},
                    .size = {360, 150},
                    .caption = TextKey::kCancel,
                    .colour = kSecondary,
                    .onClick = [question] { question->SetActive(false); }});
  kit.AddButton(c, {.name = "ConfirmButton",
                    .position = {230, -290},
                    .size = {360, 150},
                    .caption = TextKey::kConfirm,
                    .colour = kDanger,
                    .onClick = [&menu] { menu.ClearData(); }});
  // Hidden only once it is fully built; left on, the settings would open with the question
  // covering them.
  confirm.SetActive(false);
  return parts;
}

ProfileParts AddProfileDialog(UiKit& kit, Transform& canvas, GameObject& blackPanel, UIManager& menu) {
  ProfileParts parts;
  GameObject& dialog = AddDialog(kit, canvas, blackPanel, {.name = "ProfileDialog", .title = TextKey::kProfile});
  parts.dialog = &dialog;
  Transform& d = dialog.transform();

  // The rename, under the figures: "Rename" uncovers it, a name taken covers it again.
  GameObject& rename = AddDialogArea(kit, d, "RenamePanel");
  Transform& r = rename.transform();
  kit.AddLabel(
      r, {.name = "Prompt", .position = {0, 700}, .size = {960, 140}, .key = TextKey::kChooseNickname, .fontSize = 56});
  // The name is checked at every change of the text, not just on OK, and the field takes 20
  // characters at most.
  InputField& field =
      kit.AddInputField(r, {.name = "RenameField",
                            .position = {0, 560},
                            .characterLimit = 20,
                            .onValueChanged = [&menu](const std::string& text) { menu.ValidateReNickName(text); }});
  // Made without a text or a key: it is handed out so that the menu can write the outcome of the
  // check into it.
  parts.renameMessage = &kit.AddLabel(
      r,
      {.name = "EnterReNickName", .position = {0, 440}, .size = {900, 90}, .fontSize = 44, .color = {1, 0.45f, 0.4f, 1}});
  AddScreenKeypad(kit, r, field, {.name = "Keypad", .position = {0, 20}, .keys = KeypadKeys::kNicknames});

  // Has to be made after the rename and with the same size, so that it is drawn over it and hides
  // all of it. The rename itself is never switched off here.
  GameObject& figures = AddDialogArea(kit, d, "ProfilePanel");
  parts.profilePanel = &figures;
  GameObject* shownFigures = &figures;
  // Going back only covers the rename again; what was typed stays in the field.
  kit.AddButton(r, {.name = "CancelButton",
                    .position = {-230, -560},
                    .size = {360, 150},
                    .caption = TextKey::kBack,
                    .colour = kSecondary,
                    .onClick = [shownFigures] { shownFigures->SetActive(true); }});
  // Unlike Back, this does not bring the figures back itself: it leaves that to what Rename_Click
  // sets going, for which profilePanel is handed out.
  AddFadingButton(
      kit, r,
      {.name = "RenameOkButton", .position = {230, -560}, .size = {360, 150}, .caption = TextKey::kOk, .onClick = [&menu] {
         menu.Rename_Click();
       }});

  Transform& f = figures.transform();
  auto& profile = figures.AddComponent<ProfileEnable>();
  profile.LblAry[0] = &kit.AddLabel(f, {.name = "Greeting", .position = {0, 640}, .size = {960, 120}, .fontSize = 64});
  // This list and the names below run in step, and their order fixes the slots of LblAry: slot 0
  // is the greeting, coins take slot 1 and the AR best score slot 5. A change of order here needs
  // the same change wherever the slots are filled.
  const TextKey captions[] = {TextKey::kProfileCoins, TextKey::kProfileDrawPoints, TextKey::kProfileBestScore,
                              TextKey::kProfileMobile, TextKey::kProfileArBestScore};
  const char* names[] = {"Coins", "DrawPoints", "BestScore", "Mobile", "ArBestScore"};
  for (int i = 0; i < 5; ++i) {
    // The five lines run from 420 down to 420 - 600 = -180, which leaves room for the rename
    // button at -480.
    const float y = 420 - 150.0f * static_cast<float>(i);
    kit.AddLabel(f, {.name = std::string(names[i]) + "Caption",
                     .position = {-220, y},
                     .size = {520, 90},
                     .key = captions[i],
                     .fontSize = 44,
                     .color = kCaption,
                     .alignment = TextAnchor::kMiddleLeft});
    // Shows "0" until a real figure is written; the plain name is for the value, while its caption
    // carries the suffix.
    profile.LblAry[i + 1] = &kit.AddLabel(f, {.name = names[i],
                                              .position = {280, y},
                                              .size = {420, 90},
                                              .text = "0",
                                              .fontSize = 52,
                                              .alignment = TextAnchor::kMiddleRight});
  }
  // The button lies inside the figures, so it disappears with them; the rename's Back button
  // brings both back.
  kit.AddButton(f, {.name = "RenameButton",
                    .position = {0, -480},
                    .size = {420, 150},
                    .caption = TextKey::kRename,
                    .onClick = [shownFigures] { shownFigures->SetActive(false); }});
  return parts;
}

// The dark background lets a little of the menu show through, at 0.85 opacity. The message starts
// without a text, so whoever shows the dialog has to write one.
BlockerParts AddBlockerDialog(UiKit& kit, Transform& canvas) {
  BlockerParts parts;
  GameObject& dialog = kit.AddPanel(canvas, {.name = "BlockkerDialog", .background = {0, 0, 0, 0.85f}});
  dialog.AddComponent<BlockCall>();
  parts.dialog = &dialog;
  parts.message = &kit.AddLabel(dialog.transform(), {.name = "BlockkerTXT", .size = {900, 400}, .fontSize = 60});
  return parts;
}

}  // namespace brisko
