/*
 * Builds the login panels on a canvas and wires their controls to UIManager. Each builder makes a
 * panel carrying a PanelLanguageManager, adds its labels, fields and buttons, and returns pointers
 * to the parts a caller may need to reach. Text entered in a field goes to a UIManager validator
 * on change, and an OK button calls UIManager without hiding its own panel here. The buttons that
 * go back switch panels directly, so the language panel must exist before the number panel is
 * built, and the number panel before the PIN panel. Handlers refer to the menu, which must outlive
 * them.
 */
#include "game/menu/scene/LoginPanels.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/common/kit/ScreenKeypad.h"
#include "game/common/kit/UiKit.h"
#include "game/common/state/ScoreManager.h"
#include "game/menu/LocalisedText.h"
#include "game/menu/ShownReports.h"
#include "game/menu/UIManager.h"
#include "game/menu/scene/DevPinNotice.h"
#include "game/menu/scene/MenuWidgets.h"

namespace brisko {

namespace {

constexpr Color kMessageRed{1, 0.45f, 0.4f, 1};
constexpr Color kSecondary{0.35f, 0.35f, 0.45f, 1};

// The base shared by the four panels: a change to the background or the language component here
// reaches all of them.
GameObject& AddLoginPanel(UiKit& kit, Transform& canvas, const char* name) {
  GameObject& panel = kit.AddPanel(canvas, {.name = name, .background = {0.05f, 0.08f, 0.2f, 1}});
  panel.AddComponent<PanelLanguageManager>();
  return panel;
}

}  // namespace

LanguagePanelParts AddLanguagePanel(UiKit& kit, Transform& canvas, UIManager& menu, std::function<void()> afterLanguage) {
  LanguagePanelParts parts;
  GameObject& panel = AddLoginPanel(kit, canvas, "PanelLanguage");
  parts.panel = &panel;
  Transform& p = panel.transform();
  kit.AddLabel(
      p, {.name = "Prompt", .position = {0, 450}, .size = {960, 180}, .key = TextKey::kChooseLanguage, .fontSize = 70});
  struct Choice {
    const char* name;
    TextKey caption;
    void (UIManager::*select)(int);
  };
  // The order is a rule, not a matter of looks: the index is compared with ScoreManager::LanID and
  // picks the slot in ToggleAry and parts.toggles, so Sinhala is 0, English 1 and Tamil 2.
  const Choice choices[] = {{"SinhalaToggle", TextKey::kLanguageSinhala, &UIManager::SelectSinhala},
                            {"EnglishToggle", TextKey::kLanguageEnglish, &UIManager::SelectEnglish},
                            {"TamilToggle", TextKey::kLanguageTamil, &UIManager::SelectTamil}};
  auto& switches = panel.AddComponent<LanEnable>();
  for (int id = 0; id < 3; ++id) {
    const Choice& choice = choices[id];
    // The toggles step down by 170 and are 140 high, so y runs 220, 50, -120 with gaps of 30. The
    // handler outlives this call, so it copies id and the method pointer, but refers to menu and
    // switches, which must live as long as the toggle.
    Toggle* toggle = &kit.AddToggle(p, {.name = choice.name,
                                        .position = {0, 220 - 170.0f * static_cast<float>(id)},
                                        .size = {560, 140},
                                        .caption = choice.caption,
                                        .captionSize = 52,
                                        .isOn = id == ScoreManager::LanID,
                                        .onChange = [&menu, &switches, id, select = choice.select](bool on) {
                                          // The language on show stays on: choosing another switches it off.
                                          if (!on && ScoreManager::LanID == id && switches.ToggleAry[id] != nullptr) {
                                            // With LanID 1, pressing English again arrives here as
                                            // off for id 1, and the toggle goes back on without a
                                            // second onChange. The select call below still runs,
                                            // with 0. In a real change LanID must already hold the
                                            // new id when the old toggle reports off, or the old
                                            // one would be switched on again.
                                            switches.ToggleAry[id]->SetIsOnWithoutNotify(true);
                                          }
                                          (menu.*select)(on ? 1 : 0);
                                        }});
    // Filled only after AddToggle returns, so the handler tests the slot for null before using it.
    switches.ToggleAry[id] = toggle;
    parts.toggles[id] = toggle;
  }
  parts.continueButton = &AddFadingButton(kit, p,
                                          {.name = "ContinueButton",
                                           .position = {0, -420},
                                           .size = {520, 160},
                                           .caption = TextKey::kContinue,
                                           .onClick = std::move(afterLanguage)});
  return parts;
}

NumberPanelParts AddNumberPanel(UiKit& kit, Transform& canvas, UIManager& menu, GameObject& languagePanel) {
  NumberPanelParts parts;
  GameObject& panel = AddLoginPanel(kit, canvas, "PanelInit");
  parts.panel = &panel;
  Transform& p = panel.transform();
  kit.AddLabel(
      p,
      {.name = "Prompt", .position = {0, 720}, .size = {960, 170}, .key = TextKey::kEnterMobileNumber, .fontSize = 56});
  parts.field =
      &kit.AddInputField(p, {.name = "NumberField",
                             .position = {0, 560},
                             .characterLimit = 20,
                             .onValueChanged = [&menu](const std::string& text) { menu.ValidateMobileNumber(text); }});
  // Given neither key nor text here; it is handed back in parts for its message to be set later.
  parts.invalid = &kit.AddLabel(
      p, {.name = "InvalidMobile", .position = {0, 430}, .size = {900, 90}, .fontSize = 44, .color = kMessageRed});
  // Must follow the field, since the keypad is bound to that same InputField.
  AddScreenKeypad(kit, p, *parts.field, {.name = "Keypad", .position = {0, -60}, .keys = KeypadKeys::kDigits});
  // The handler runs long after this call, so it copies plain pointers to the two panels. It
  // doesn't own them, and both must live as long as the button.
  GameObject* language = &languagePanel;
  GameObject* self = &panel;
  kit.AddButton(p, {.name = "BackButton",
                    .position = {-230, -640},
                    .size = {360, 150},
                    .caption = TextKey::kBack,
                    .colour = kSecondary,
                    .onClick = [language, self] {
                      // Hides this panel before showing the other, so the two are not both active
                      // in between.
                      self->SetActive(false);
                      language->SetActive(true);
                    }});
  AddFadingButton(
      kit, p,
      {.name = "OkButton", .position = {230, -640}, .size = {360, 150}, .caption = TextKey::kOk, .onClick = [&menu] {
         menu.InitialOpenOK();
       }});
  return parts;
}

PinPanelParts AddPinPanel(UiKit& kit, Transform& canvas, UIManager& menu, GameObject& numberPanel,
                          std::function<std::string(const std::string&)> devPinFor) {
  PinPanelParts parts;
  GameObject& panel = AddLoginPanel(kit, canvas, "PanelEnterPin");
  parts.panel = &panel;
  Transform& p = panel.transform();
  parts.prompt = &kit.AddLabel(p, {.name = "PinText", .position = {0, 720}, .size = {960, 200}, .fontSize = 52});
  // Takes up to six characters and reports each change to ValidatePin. The timer, the tries and
  // the prompt are only placed here, and are returned for others to write.
  parts.field = &kit.AddInputField(p, {.name = "PinField",
                                       .position = {0, 540},
                                       .size = {500, 130},
                                       .contentType = InputField::ContentType::kPin,
                                       .characterLimit = 6,
                                       .onValueChanged = [&menu](const std::string& text) { menu.ValidatePin(text); }});
  // Shows a dash until a time is written to it.
  parts.timer =
      &kit.AddLabel(p, {.name = "TimerText", .position = {-220, 420}, .size = {360, 80}, .text = "-", .fontSize = 48});
  parts.attempts = &kit.AddLabel(p, {.name = "AttemptsText", .position = {220, 420}, .size = {420, 80}, .fontSize = 40});
  AddScreenKeypad(kit, p, *parts.field, {.name = "Keypad", .position = {0, -80}, .keys = KeypadKeys::kDigits});
  GameObject* number = &numberPanel;
  GameObject* self = &panel;
  kit.AddButton(p, {.name = "ChangeNumberButton",
                    .position = {-230, -660},
                    .size = {400, 150},
                    .caption = TextKey::kChangeNumber,
                    .colour = kSecondary,
                    .onClick = [number, self] {
                      self->SetActive(false);
                      number->SetActive(true);
                    }});
  Button& submit = AddFadingButton(kit, p,
                                   {.name = "PinSubmitButton",
                                    .position = {230, -660},
                                    .size = {360, 150},
                                    .caption = TextKey::kOk,
                                    .onClick = [&menu] { menu.OkButtonPin(); }});
  // Kept as the button's object rather than the Button, so a holder of parts can switch the whole
  // button on or off.
  parts.submit = &submit.gameObject();
  // An empty function tests false: no notice is built and parts.devNotice stays null, so users of
  // it must check.
  if (devPinFor) {
    parts.devNotice = &kit.AddLabel(p, {.name = "DevPinNotice",
                                        .anchor = {0.5f, 0},
                                        .position = {0, 120},
                                        .size = {1000, 90},
                                        .fontSize = 40,
                                        .color = {1, 0.85f, 0.3f, 1}});
    // The component can exist before its label and pinFor are set: its OnEnable skips a null
    // label, and its Look returns while either is absent.
    auto& notice = parts.devNotice->gameObject().AddComponent<DevPinNotice>();
    notice.label = parts.devNotice;
    notice.pinFor = std::move(devPinFor);
  }
  return parts;
}

// Unlike the number and PIN panels, this one has no button back; its one button calls EnterNameOK.
NamePanelParts AddNamePanel(UiKit& kit, Transform& canvas, UIManager& menu) {
  NamePanelParts parts;
  GameObject& panel = AddLoginPanel(kit, canvas, "PanelEnterName");
  parts.panel = &panel;
  Transform& p = panel.transform();
  kit.AddLabel(
      p, {.name = "Prompt", .position = {0, 720}, .size = {960, 140}, .key = TextKey::kChooseNickname, .fontSize = 60});
  parts.field =
      &kit.AddInputField(p, {.name = "NameField",
                             .position = {0, 560},
                             .characterLimit = 20,
                             .onValueChanged = [&menu](const std::string& text) { menu.ValidateNickName(text); }});
  parts.message = &kit.AddLabel(
      p, {.name = "EnterNickName", .position = {0, 430}, .size = {900, 90}, .fontSize = 44, .color = kMessageRed});
  // Uses the nickname key set where the number and PIN panels use digits.
  AddScreenKeypad(kit, p, *parts.field, {.name = "Keypad", .position = {0, 0}, .keys = KeypadKeys::kNicknames});
  AddFadingButton(
      kit, p,
      {.name = "OkButton", .position = {0, -600}, .size = {400, 150}, .caption = TextKey::kOk, .onClick = [&menu] {
         menu.EnterNameOK();
       }});
  return parts;
}

}  // namespace brisko
