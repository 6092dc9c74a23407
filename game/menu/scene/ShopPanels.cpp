/*
 * Builds the shop's part of the menu: the abilities panel, the two purchase dialogs, the message
 * dialogs, the dialog shown after a runner is unlocked, and the screen for the shared picture. The
 * code makes objects and binds buttons; the purchases themselves happen in the components on the
 * dialogs and in UIManager. Panels are made back to front, which is why the abilities panel comes
 * first and its upgrade buttons are bound only later, once the dialog they open exists. The
 * results go out through ShopParts, which the scene passes on to UIManager.
 */
#include "game/menu/scene/ShopPanels.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/kit/Icons.h"
#include "game/common/kit/UiKit.h"
#include "game/menu/ShopDialogs.h"
#include "game/menu/ShownReports.h"
#include "game/menu/UIManager.h"
#include "game/menu/scene/MenuWidgets.h"

namespace brisko {

namespace {

constexpr Color kCaption{0.75f, 0.8f, 1, 1};
constexpr Color kPrice = kTitleGold;
constexpr Color kBarEmpty{1, 1, 1, 0.12f};
constexpr Color kBarFull{0.35f, 0.85f, 0.45f, 1};

// A shop dialog: its heading over the body, where a long one has room.
GameObject& AddShopDialog(UiKit& kit, Transform& canvas, GameObject& blackPanel, const std::string& name,
                          TextKey heading) {
  // No title is passed, so AddDialog leaves the head band with only the back button and the
  // heading stands in the body below it.
  GameObject& dialog = AddDialog(kit, canvas, blackPanel, {.name = name});
  kit.AddLabel(
      dialog.transform(),
      {.name = "Heading", .position = {0, 660}, .size = {960, 200}, .key = heading, .fontSize = 64, .raised = true});
  return dialog;
}

// A purchase dialog's price and the way to pay. Coins are the only one: the
// game service has no call that pays with draw points or a scratch card.
Label& AddPriceAndPayment(UiKit& kit, Transform& d, std::function<void()> payWithCoins) {
  // The label is made without a text and returned, so that the caller can give it to the component
  // that knows the price.
  Label& price = kit.AddAmount(d, {.name = "LBL",
                                   .position = {40, 420},
                                   .size = {520, 160},
                                   .icon = Icons::Coin(),
                                   .fontSize = 110,
                                   .color = kPrice,
                                   .raised = true});
  kit.AddButton(d, {.name = "PayCoinsButton",
                    .position = {0, 0},
                    .size = {760, 170},
                    .caption = TextKey::kPayWithCoins,
                    .colour = {0.1f, 0.6f, 0.3f, 1},
                    .onClick = std::move(payWithCoins)});
  return price;
}

// The upgrade buttons are bound once the purchase dialog, drawn over the panel, exists.
void AddAbilitiesPanel(UiKit& kit, Transform& canvas, UIManager& menu, ShopParts& parts) {
  // A panel, not a dialog: its purchase dialog opens over it without closing it.
  GameObject& panel = kit.AddPanel(canvas, {.name = "PanelAbilities", .background = {0.05f, 0.08f, 0.2f, 1}});
  panel.AddComponent<PanelLanguageManager>();
  // The component is given the bars, buttons and amounts through its arrays below. Much of the
  // same goes into `parts` as well, so two owners of the data work on the same labels and images.
  auto& shown = panel.AddComponent<AbilitiesEnable>();
  parts.abilities = &shown;
  Transform& d = panel.transform();
  kit.AddLabel(d, {.name = "Title",
                   .anchor = {0.5f, 1},
                   .position = {80, -120},
                   .size = {760, 120},
                   .key = TextKey::kShopAbilities,
                   .fontSize = 68});
  // Unlike a dialog's back button, this one does not touch the black panel, because the abilities
  // panel is opened without it.
  GameObject* self = &panel;
  kit.AddButton(d, {.name = "BackButton",
                    .anchor = {0, 1},
                    .position = {30, -70},
                    .size = {200, 100},
                    .caption = TextKey::kBack,
                    .colour = {0.35f, 0.35f, 0.45f, 1},
                    .onClick = [self] { self->SetActive(false); }});
  // Both arrays are indexed by the ability's id, and so are ImageAry, BtnAry, parts.bars and the
  // id given to OpenBuyDialog. The order is a contract: moving a row here changes which ability a
  // button buys and which bar UIManager gets, unless those places change too.
  const TextKey names[] = {TextKey::kAbilityMultiplier, TextKey::kAbilityShield, TextKey::kAbilityMagnet,
                           TextKey::kAbilityBoost};
  const char* rows[] = {"Multiply", "Shield", "Magnet", "Boost"};
  for (int id = 0; id < 4; ++id) {
    // The rows go down in steps of 250: 560, 310, 60 and -190 for ids 0 to 3. A fifth row would
    // land at -440, on top of the amounts below.
    const float y = 560 - 250.0f * static_cast<float>(id);
    const std::string row = rows[id];
    kit.AddLabel(d, {.name = row + "Caption",
                     .position = {-150, y + 55},
                     .size = {640, 80},
                     .key = names[id],
                     .fontSize = 46,
                     .color = kCaption,
                     .alignment = TextAnchor::kMiddleLeft});
    // The empty track has the same position and size as the bar and is made first, so it shows
    // wherever the bar over it is not filled.
    kit.AddImage(d, {.name = row + "BarBack", .position = {-150, y - 30}, .size = {640, 44}, .colour = kBarEmpty});
    Image& bar = kit.AddBar(d, {.name = row + "Bar",
                                .anchor = {0.5f, 0.5f},
                                .position = {-150, y - 30},
                                .size = {640, 44},
                                .colour = kBarFull,
                                .shown = true});
    // One image goes to two places: AbilitiesEnable reaches it by id, and UIManager gets it later
    // through parts.bars as one of its four named bars.
    shown.ImageAry[static_cast<size_t>(id)] = parts.bars[static_cast<size_t>(id)] = &bar;
    // Made without onClick on purpose: AddShopPanels adds the listener after the purchase dialog
    // has been made.
    shown.BtnAry[static_cast<size_t>(id)] = &kit.AddButton(d, {.name = row + "Button",
                                                               .position = {340, y},
                                                               .size = {300, 140},
                                                               .caption = TextKey::kUpgrade,
                                                               .captionSize = 36});
  }
  kit.AddLabel(d, {.name = "CoinsCaption",
                   .position = {-250, -460},
                   .size = {440, 70},
                   .key = TextKey::kProfileCoins,
                   .fontSize = 40,
                   .color = kCaption});
  // Coins use slot 4 of TextAry and diamonds slot 5, after the ids 0 to 3 of the abilities. The
  // positions have to match what AbilitiesEnable reads.
  parts.coins = shown.TextAry[4] = &kit.AddAmount(
      d, {.name = "CoinCount", .position = {-230, -540}, .size = {300, 90}, .icon = Icons::Coin(), .fontSize = 60});
  kit.AddLabel(d, {.name = "DiamondsCaption",
                   .position = {250, -460},
                   .size = {440, 70},
                   .key = TextKey::kDiamonds,
                   .fontSize = 40,
                   .color = kCaption});
  parts.diamonds = shown.TextAry[5] = &kit.AddAmount(
      d, {.name = "DiamondCount", .position = {270, -540}, .size = {300, 90}, .icon = Icons::Diamond(), .fontSize = 60});
  // The callback holds `menu` by reference, as do the others in this part of the menu, so
  // UIManager has to outlive these buttons.
  kit.AddButton(d, {.name = "ConvertDiamondsButton",
                    .position = {0, -720},
                    .size = {760, 150},
                    .caption = TextKey::kConvertDiamond,
                    .colour = {0.45f, 0.3f, 0.75f, 1},
                    .onClick = [&menu] { menu.ConvertDiamonds(); }});
}

// A purchase dialog and its component (`BuyCharacterEnable`, `BuyAbilitiesEnable`):
// the price and the payment button, bound to it.
template <typename Purchase>
Purchase& AddPurchaseDialog(UiKit& kit, Transform& canvas, GameObject& blackPanel, const std::string& name,
                            TextKey heading) {
  GameObject& dialog = AddShopDialog(kit, canvas, blackPanel, name, heading);
  // The type only needs a default construction by AddComponent, a member LBL that takes a label's
  // address and a method Click_BuyFormCoins. The lambda's capture refers to the component itself
  // and not to a local variable, so it stays valid after this function returns.
  auto& purchase = dialog.AddComponent<Purchase>();
  purchase.LBL = &AddPriceAndPayment(kit, dialog.transform(), [&purchase] { purchase.Click_BuyFormCoins(); });
  return purchase;
}

// A message over the menu with the dialogs' back button; `onClose` runs first.
Label& AddMessageDialog(UiKit& kit, Transform& canvas, GameObject& blackPanel, const std::string& name,
                        GameObject*& dialogOut, std::function<void()> onClose = {}) {
  // There are two results: the message label is returned, and the dialog goes out through
  // `dialogOut`. An empty onClose may be passed on as it is, because AddDialog tests it before
  // calling.
  GameObject& dialog = AddDialog(kit, canvas, blackPanel, {.name = name, .onClose = std::move(onClose)});
  dialogOut = &dialog;
  return kit.AddLabel(dialog.transform(), {.name = "Message", .position = {0, 100}, .size = {900, 400}, .fontSize = 64});
}

}  // namespace

ShopParts AddShopPanels(UiKit& kit, Transform& canvas, GameObject& blackPanel, UIManager& menu) {
  ShopParts parts;
  // Has to come first: it fills parts.abilities, which the loop below reads, and the panel must
  // lie beneath the purchase dialogs.
  AddAbilitiesPanel(kit, canvas, menu, parts);

  parts.buyCharacter =
      &AddPurchaseDialog<BuyCharacterEnable>(kit, canvas, blackPanel, "BuyingDialog", TextKey::kUnlockRunnerTitle);
  BuyAbilitiesEnable& buyAbility =
      AddPurchaseDialog<BuyAbilitiesEnable>(kit, canvas, blackPanel, "BuyAbilityDialog", TextKey::kNextLevelTitle);
  parts.buyAbility = &buyAbility;
  // `id` is captured by value, so each button keeps its own number. A capture by reference would
  // refer to the loop variable, which is gone by the time a button is pressed.
  for (int id = 0; id < 4; ++id) {
    parts.abilities->BtnAry[static_cast<size_t>(id)]->onClick.AddListener(
        [&buyAbility, id] { buyAbility.OpenBuyDialog(id); });
  }

  // No onClose here: this message, unlike the next, has no model to bring back.
  parts.abilityMessageText = &AddMessageDialog(kit, canvas, blackPanel, "MsgDialog", parts.abilityMessage);
  // The model went out of view for the message; it comes back with the panel.
  parts.characterMessageText = &AddMessageDialog(kit, canvas, blackPanel, "MsgChaDialog", parts.characterMessage,
                                                 [&menu] { menu.CharacterPanelRest(); });

  // Neither button below closes the dialog in its callback; both pass control to UIManager. The
  // back button that AddDialog adds is the one way out that works without it.
  GameObject& share = AddShopDialog(kit, canvas, blackPanel, "ShareCharacterDialog", TextKey::kRunnerUnlocked);
  parts.shareDialog = &share;
  kit.AddButton(
      share.transform(),
      {.name = "ShareButton", .position = {0, 100}, .size = {600, 170}, .caption = TextKey::kShare, .onClick = [&menu] {
         menu.ShareUnlockPicture();
       }});
  kit.AddButton(share.transform(), {.name = "PlayButton",
                                    .position = {0, -140},
                                    .size = {600, 170},
                                    .caption = TextKey::kPlay,
                                    .colour = {0.1f, 0.6f, 0.3f, 1},
                                    .onClick = [&menu] { menu.ShareAndPlay(); }});

  // The picture that is shared: over everything of the shop while it is taken.
  GameObject& screen = kit.AddPanel(canvas, {.name = "ImageScreen", .background = {0.05f, 0.08f, 0.22f, 1}});
  // A plain panel without a back button, so the player cannot close it: whatever shows it also has
  // to hide it.
  parts.imageScreen = &screen;
  Transform& s = screen.transform();
  kit.AddLabel(s, {.name = "GameTitle",
                   .anchor = {0.5f, 1},
                   .position = {0, -200},
                   .size = {900, 130},
                   .key = TextKey::kStartUpTitle,
                   .fontSize = 80,
                   .color = kTitleGold,
                   .raised = true});
  // No picture is set here. WireMenu hands this image to UIManager together with the pictures made
  // for numbers 2 and 3. Centred at 60 and 820 high, it reaches down to -350, clear of the line
  // below, which starts at -470.
  parts.imagePicture = &kit.AddImage(s, {.name = "ImageScreenIm", .position = {0, 60}, .size = {820, 820}});
  kit.AddLabel(s, {.name = "Unlocked",
                   .position = {0, -540},
                   .size = {960, 140},
                   .key = TextKey::kRunnerUnlocked,
                   .fontSize = 72,
                   .raised = true});
  return parts;
}

}  // namespace brisko
