/*
 * Builds the controls for reviving after game over and ties them to InputManager. The means
 * buttons and the stored-life button go on panels the caller already has; the payment dialogs,
 * purchase panel and notice are added to the canvas. The three dialogs share a frame from
 * AddDialog, and the pack toggles and PIN field report to InputManager as they change, so
 * confirming passes no value. The handlers keep references to InputManager, which must outlive
 * these widgets. The code here hides dialogs but never opens them; the returned pointers let the
 * caller do that.
 */
#include "game/runner/scene/RevivePanels.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/common/kit/Icons.h"
#include "game/common/kit/PortraitPage.h"
#include "game/common/kit/ScreenKeypad.h"
#include "game/common/kit/UiKit.h"
#include "game/runner/controls/EnableCoinVal.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/controls/ReviveLBL.h"

namespace brisko {

namespace {

constexpr int kPinCharacters = 20;

// A dialog over the game-over panels: a question, confirm and cancel, on a
// portrait page, so a landscape window shows all of it.
GameObject& AddDialog(UiKit& kit, Transform& canvas, const char* name, TextKey question,
                      const std::function<void()>& confirm) {
  GameObject& dialog = AddPagePanel(kit, canvas, {.name = name, .background = {0, 0, 0, 0.85f}});
  Transform& d = dialog.transform();
  // Question at the top, answers at the bottom: room between for what the dialog asks.
  kit.AddLabel(d, {.name = "Question", .anchor = {0.5f, 0.85f}, .size = {900, 200}, .key = question, .fontSize = 50});
  // Confirm runs the caller's callback and nothing else, so whether the dialog closes is up to
  // that callback; the cancel button below hides the dialog itself.
  kit.AddButton(d, {.name = "ConfirmButton",
                    .anchor = {0.5f, 0.12f},
                    .position = {-200, 0},
                    .caption = TextKey::kConfirm,
                    .onClick = confirm});
  // Cancel is clicked long after this function has returned, so it copies a plain pointer, good
  // for as long as the dialog object exists.
  GameObject* self = &dialog;
  kit.AddButton(d, {.name = "CancelButton",
                    .anchor = {0.5f, 0.12f},
                    .position = {200, 0},
                    .caption = TextKey::kCancel,
                    .colour = {0.4f, 0.4f, 0.45f, 1},
                    .onClick = [self] { self->SetActive(false); }});
  return dialog;
}

// Pairs the number shown on a toggle with the InputManager method told of its changes; the member
// pointer lets one loop bind six different methods.
struct PackageChoice {
  int value;
  void (InputManager::*choose)(bool);
};
// The order here is the order on screen, left to right and then down. A seventh entry needs the
// size raised both here and in the toggle array of AddPackageToggles, and would start a fourth row
// at y -300.
constexpr std::array<PackageChoice, 6> kPackages{{
    {29, &InputManager::Get_PackageValue_29},
    {49, &InputManager::Get_PackageValue_49},
    {99, &InputManager::Get_PackageValue_99},
    {199, &InputManager::Get_PackageValue_199},
    {449, &InputManager::Get_PackageValue_449},
    {649, &InputManager::Get_PackageValue_649},
}};

// Six toggles, one on at a time; the first is on, as the controls start with 29.
void AddPackageToggles(UiKit& kit, Transform& dialog, InputManager& input) {
  // Shared by the six callbacks, which outlive this function. Entries are null until the loop has
  // made their toggle, so no toggle may report "on" before the loop has ended.
  auto toggles = std::make_shared<std::array<Toggle*, 6>>();
  for (std::size_t i = 0; i < kPackages.size(); ++i) {
    const PackageChoice choice = kPackages[i];
    // Even indexes go left and odd ones right, with a new row every two: i = 3 gives x 190, y 0,
    // and i = 4 gives x -190, y -150.
    const float x = i % 2 == 0 ? -190.0f : 190.0f;
    const float y = 150.0f - 150.0f * static_cast<float>(i / 2);
    Toggle& toggle = kit.AddToggle(dialog, {.name = "Package" + std::to_string(choice.value),
                                            .position = {x, y},
                                            .size = {340, 120},
                                            .isOn = i == 0,
                                            .onChange = [&input, choice, toggles, i](bool on) {
                                              // Switching one on clears the other five without
                                              // notice, so their methods are not called with
                                              // false. Going from 29 to 99 calls
                                              // Get_PackageValue_99(true) and nothing for 29. A
                                              // toggle going off skips the loop and just passes
                                              // false.
                                              if (on) {
                                                for (std::size_t j = 0; j < toggles->size(); ++j) {
                                                  if (j != i) (*toggles)[j]->SetIsOnWithoutNotify(false);
                                                }
                                              }
                                              (input.*choice.choose)(on);
                                            }});
    kit.AddLabel(toggle.transform(), {.name = "Value",
                                      .anchor = {0.6f, 0.5f},
                                      .size = {200, 100},
                                      .text = std::to_string(choice.value),
                                      .fontSize = 48});
    (*toggles)[i] = &toggle;
  }
}

// The field and, under it, the keypad that types into it, as on every panel that takes typing.
void AddPinField(UiKit& kit, Transform& dialog, InputManager& input) {
  GameObject& box = kit.AddElement(dialog, "PinField", {0.5f, 0.5f}, {0, 420}, {700, 120});
  box.AddComponent<Image>().color = {1, 1, 1, 0.9f};
  auto& field = box.AddComponent<InputField>();
  field.contentType = InputField::ContentType::kIntegerNumber;
  field.characterLimit = kPinCharacters;
  field.textComponent = &kit.AddLabel(
      box.transform(), {.name = "Text", .size = {680, 110}, .fontSize = 56, .color = {0.1f, 0.1f, 0.1f, 1}});
  // The controls get the PIN at each change, as Enter_RechargePin takes no argument. It stays a
  // string on the way, so leading zeros are kept.
  field.onValueChanged.AddListener([&input](const std::string& pin) { input.GetpinNumber(pin); });
  AddScreenKeypad(kit, dialog, field, {.name = "Keypad", .position = {0, -60}});
}

}  // namespace

// Hands back the price label and the two phone-bill buttons for the caller to control; the coin
// and draw-number buttons are not returned.
ReviveMeansParts AddReviveMeans(UiKit& kit, GameObject& gameOverPanel, InputManager& input) {
  ReviveMeansParts parts;
  Transform& p = gameOverPanel.transform();
  // Two by two above the panel's column: coins and draw numbers on the
  // left, the two bought on the phone bill on the right.
  constexpr float kLeft = -200;
  constexpr float kRight = 200;
  constexpr float kUpper = 220;
  constexpr float kLower = 70;
  // Columns are 400 apart and rows 150, so this size leaves gaps of 40 across and 20 down; a
  // larger button needs the offsets above moved too.
  constexpr Vector2 kSize{360, 130};
  parts.coinPrice = &kit.AddAmount(p, {.name = "CoinPrice",
                                       .position = {kLeft + 40, 330},
                                       .size = {220, 70},
                                       .icon = Icons::Coin(),
                                       .text = "",
                                       .fontSize = 44,
                                       .color = {1, 0.85f, 0.2f, 1}});
  // No amount is written here. EnableCoinVal sits on the label's own object and is given the label
  // to work on.
  parts.coinPrice->gameObject().AddComponent<EnableCoinVal>().text = parts.coinPrice;
  kit.AddButton(p, {.name = "FilterCoins",
                    .position = {kLeft, kUpper},
                    .size = kSize,
                    .caption = TextKey::kReviveWithCoins,
                    .captionSize = 40,
                    .onClick = [&input] { input.FilterCoins(); }});
  // The lowest row of the four: AddGameOverPanel puts its replay button at y -130, 140 high, so
  // this row has little room to move down.
  kit.AddButton(p, {.name = "FilterVexaTolvi",
                    .position = {kLeft, kLower},
                    .size = kSize,
                    .caption = TextKey::kReviveWithDrawPoint,
                    .captionSize = 34,
                    .onClick = [&input] { input.FilterVexaTolvi(); }});
  // The game object is kept, not the Button, so that the button can be switched on or off whole,
  // caption included.
  parts.dataPackButton = &kit.AddButton(p, {.name = "FilterDataPackage",
                                            .position = {kRight, kUpper},
                                            .size = kSize,
                                            .caption = TextKey::kReviveWithDataPack,
                                            .captionSize = 40,
                                            .onClick = [&input] { input.FilterDataPackage(); }})
                              .gameObject();
  parts.scratchCardButton = &kit.AddButton(p, {.name = "FilterRechargeCard",
                                               .position = {kRight, kLower},
                                               .size = kSize,
                                               .caption = TextKey::kReviveWithScratchCard,
                                               .captionSize = 40,
                                               .onClick = [&input] { input.FilterRechargeCard(); }})
                                 .gameObject();
  return parts;
}

// Takes the place at y 140 that AddRevivePanel leaves free above its score button at y -60. The
// click leaves hiding the panel to ReviveWithPoints or its caller.
void AddStoredLifeButton(UiKit& kit, GameObject& revivePanel, InputManager& input) {
  kit.AddButton(revivePanel.transform(), {.name = "ReviveWithPoints",
                                          .position = {0, 140},
                                          .caption = TextKey::kUseStoredLife,
                                          .onClick = [&input] { input.ReviveWithPoints(); }});
}

RevivePaymentParts AddRevivePayments(UiKit& kit, Transform& canvas, InputManager& input) {
  RevivePaymentParts parts;
  parts.drawPointDialog = &AddDialog(kit, canvas, "PanelDrawpointDialog", TextKey::kDrawPointQuestion,
                                     [&input] { input.Click_VexapointsAndReplay(); });
  // The toggles are added after the frame, between its question and its answers. They tell the
  // controls which pack is chosen before confirm is pressed.
  parts.packDialog = &AddDialog(kit, canvas, "PanelEnterPackDialog", TextKey::kChooseDataPack,
                                [&input] { input.Enter_PackageValue(); });
  AddPackageToggles(kit, parts.packDialog->transform(), input);
  parts.pinDialog = &AddDialog(kit, canvas, "PanelEnterPinDialog", TextKey::kEnterScratchCardPin,
                               [&input] { input.Enter_RechargePin(); });
  AddPinField(kit, parts.pinDialog->transform(), input);

  // Over the game-over panels, which it hides whole: its message and button
  // would otherwise lie over theirs.
  GameObject& bought = AddPagePanel(kit, canvas, {.name = "PanelRevivePurchased", .background = {0, 0.1f, 0.02f, 1}});
  // Left without text here; the caller writes the message through this pointer before showing the
  // panel.
  parts.purchaseMessage =
      &kit.AddLabel(bought.transform(), {.name = "Message", .position = {0, 250}, .size = {900, 300}, .fontSize = 50});
  GameObject* panel = &bought;
  kit.AddButton(bought.transform(),
                {.name = "CallRevive", .position = {0, -200}, .caption = TextKey::kReviveNow, .onClick = [&input, panel] {
                   // Hidden before the call, so CallRevive runs with this panel already gone and
                   // whatever it shows or hides is not undone afterwards.
                   panel->SetActive(false);
                   input.CallRevive();
                 }});

  Label& notice =
      kit.AddLabel(canvas, {.name = "ReviveNotice", .anchor = {0.5f, 0.8f}, .size = {800, 90}, .fontSize = 48});
  // The notice is off twice over, the label here and its object below. Activating the object alone
  // does not draw the text; the label must be enabled as well.
  notice.SetEnabled(false);
  auto& fade = notice.gameObject().AddComponent<ReviveLBL>();
  fade.text = &notice;
  fade.RevVal = 1;
  notice.gameObject().SetActive(false);
  parts.notice = &notice.gameObject();
  return parts;
}

}  // namespace brisko
