/*
 * Builds the prize draw dialog and hands its changing parts to one VexaTolvi component, which sits
 * on the dialog itself. The buttons call back into that component, so the code here decides only
 * layout, fixed texts and what starts hidden. The caller gets just the dialog and the component;
 * the labels and boxes are reached through the component's fields. The boxes share one place in
 * the dialog, so the order in which they are made decides which one is on top.
 */
#include "game/menu/scene/PrizeDrawDialog.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/settings/GameSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/kit/PixelFont.h"
#include "game/common/kit/UiKit.h"
#include "game/common/texts/FontSet.h"
#include "game/menu/prize_draw/VexaTolvi.h"
#include "game/menu/scene/MenuWidgets.h"

namespace brisko {

namespace {

constexpr Color kCaption{0.75f, 0.8f, 1, 1};
constexpr Color kGold{1, 0.85f, 0.3f, 1};

// The draw's name painted on a band of the language version's colour.
std::shared_ptr<Texture> Logo(const char* name, Color band) {
  constexpr int kScale = 4;
  // The extra 16 is a margin of 8 on each side, matching the offset of 8, 8 at which the text is
  // painted. Changing one without the other would push the name off centre.
  const int width = PixelFont::TextWidth("VEXA TOLVI", kScale) + 16;
  const int height = PixelFont::kGlyphHeight * kScale + 16;
  auto logo = std::make_shared<Texture>(name, width, height, band);
  PixelFont::Paint(*logo, "VEXA TOLVI", 8, 8, kGold, kScale);
  logo->Apply();
  return logo;
}

// A caption over a row of number labels.
std::vector<Label*> AddNumberRow(UiKit& kit, Transform& parent, const char* name, TextKey caption, float y, int count,
                                 int perLine) {
  // The labels come back in index order, line by line, and start without a text because the
  // numbers are not known yet. Their objects belong to the scene; the vector only points to them.
  kit.AddLabel(parent, {.name = std::string(name) + "Caption",
                        .position = {0, y},
                        .size = {960, 70},
                        .key = caption,
                        .fontSize = 40,
                        .color = kCaption});
  std::vector<Label*> labels;
  const float pitch = 150;
  for (int j = 0; j < count; ++j) {
    const int line = j / perLine;
    const int column = j % perLine;
    // Centres a full line on the dialog. With 6 per line, column 0 lands at (0 - 2.5) * 150 = -375
    // and column 5 at +375. The count per line is used and not the count of numbers, so a line
    // that is not full starts at the left instead of being centred.
    const float x = (static_cast<float>(column) - (static_cast<float>(perLine) - 1) / 2) * pitch;
    GameObject& ball = kit.AddElement(parent, std::string(name) + std::to_string(j), {0.5f, 0.5f},
                                      {x, y - 100 - 130.0f * static_cast<float>(line)}, {120, 110});
    ball.AddComponent<Image>().color = {0.2f, 0.25f, 0.5f, 1};
    labels.push_back(&kit.AddLabel(ball.transform(), {.name = "Number", .size = {120, 110}, .fontSize = 48}));
  }
  return labels;
}

// For boxes whose message is fixed by a text key. Where the draw decides the wording, as in
// panelNormalRedeemBill, the box is made with AddDialogBox and a label of its own that is handed
// to the draw.
GameObject& AddMessageBox(UiKit& kit, Transform& dialog, const char* name, TextKey message, float height = 900) {
  GameObject& box = AddDialogBox(kit, dialog, name, height);
  kit.AddLabel(box.transform(),
               {.name = "Message", .position = {0, 100}, .size = {900, 500}, .key = message, .fontSize = 50});
  return box;
}

}  // namespace

PrizeDrawParts AddPrizeDrawDialog(UiKit& kit, Transform& canvas, GameObject& blackPanel,
                                  const PrizeDrawSettings* settings) {
  PrizeDrawParts parts;
  GameObject& dialog = AddDialog(kit, canvas, blackPanel, {.name = "VexaTolviDialog", .title = TextKey::kDrawTitle});
  auto& draw = dialog.AddComponent<VexaTolvi>();
  parts.dialog = &dialog;
  parts.draw = &draw;
  // Without settings the dialog is still built in full; the component just keeps its own defaults.
  if (settings != nullptr) draw.UseSettings(*settings);
  const FontSet& fonts = kit.fonts();
  draw.SinhalaFont = fonts.SinhalaFont;
  draw.EnglishFont = fonts.EnglishFont;
  draw.TamilFont = fonts.TamilFont;
  Transform& d = dialog.transform();

  GameObject& logo = kit.AddElement(d, "Logo", {0.5f, 1}, {0, -250}, {480, 120});
  draw.logo = &logo.AddComponent<Image>();
  draw.sinhalalogo = Logo("VexaTolviLogo", {0.55f, 0.1f, 0.15f, 1});
  draw.tamillogo = Logo("VexaTolviLogoTamil", {0.1f, 0.35f, 0.2f, 1});
  // There are two pictures, and the dialog starts with the Sinhala one. Both are painted now and
  // kept by the draw.
  draw.logo->sprite = draw.sinhalalogo;
  draw.weeklabel = &kit.AddLabel(
      d, {.name = "WeekLabel", .anchor = {0.5f, 1}, .position = {0, -350}, .size = {900, 70}, .fontSize = 44});

  // The heights fit these counts: 12 numbers at 6 per line take two lines, at 470 - 100 = 370 and
  // at 240, which leaves room for the next caption at 120. More numbers or fewer per line would
  // add a line and run into that caption.
  draw.currentNumbers = AddNumberRow(kit, d, "Current", TextKey::kDrawYourNumbers, 470, kDrawNumbersOfPlayer, 6);
  draw.winningNumbers = AddNumberRow(kit, d, "Winning", TextKey::kDrawWinningNumbers, 120, kDrawWinningNumbers, 6);
  draw.lastWeekNumbers = AddNumberRow(kit, d, "LastWeek", TextKey::kDrawLastWeekNumbers, -110, kDrawWinningNumbers, 6);

  // Makes one line of the result, hidden from the start. It returns the object and not the label,
  // since the draw's fields for these lines hold objects. Without a key the label has no text of
  // its own, as with the two winning lines.
  const auto line = [&](const char* name, float y, Color colour, int size, std::optional<TextKey> key = {}) {
    Label& text = kit.AddLabel(
        d, {.name = name, .position = {0, y}, .size = {980, 110}, .key = key, .fontSize = size, .color = colour});
    text.gameObject().SetActive(false);
    return &text.gameObject();
  };
  draw.txt_Congratulations = line("txt_Congratulations", -330, kGold, 64, TextKey::kDrawCongratulations);
  draw.txt_winning1 = line("txt_winning1", -430, kWhite, 44);
  draw.txt_winning2 = line("txt_winning2", -520, kWhite, 40);
  // The callbacks below capture this pointer. The component sits on the dialog that also holds the
  // buttons, so it is there as long as they can be pressed.
  VexaTolvi* owner = &draw;
  Button& claim = AddFadingButton(kit, d,
                                  {.name = "RedeemPrizesButton",
                                   .position = {0, -660},
                                   .size = {560, 150},
                                   .caption = TextKey::kDrawClaimPrize,
                                   .colour = {0.1f, 0.6f, 0.3f, 1},
                                   .onClick = [owner] { owner->redeemPrizes(); }});
  draw.redeemPrizesButton = &claim.gameObject();
  draw.redeemPrizesButton->SetActive(false);

  // The claim boxes, then the results, then waiting and the failures on top.
  GameObject& normal = AddDialogBox(kit, d, "panelNormal", 900);
  Button& reload = AddFadingButton(kit, normal.transform(),
                                   {.name = "ReloadBillButton",
                                    .position = {0, 120},
                                    .size = {860, 160},
                                    .colour = {0.1f, 0.6f, 0.3f, 1},
                                    .onClick = [owner] { owner->reloadBill(); }});
  // The button has no caption; this label inside it takes that place and is handed to the draw, so
  // its text can be set at run time.
  draw.reloadBillButtonText = &kit.AddLabel(reload.transform(), {.name = "Text", .size = {840, 150}, .fontSize = 44});
  draw.panelNormal = &normal;

  GameObject& large = AddMessageBox(kit, d, "panelLarge", TextKey::kDrawLargePrize);
  draw.largeClaimButton = &AddFadingButton(kit, large.transform(),
                                           {.name = "LargeClaimButton",
                                            .position = {0, -150},
                                            .size = {400, 150},
                                            .caption = TextKey::kDrawLargeClaim,
                                            .colour = {0.1f, 0.6f, 0.3f, 1},
                                            .onClick = [owner] { owner->largePrize(); }})
                               .gameObject();
  draw.panelLarge = &large;

  GameObject& pockra = AddMessageBox(kit, d, "panelPockra", TextKey::kDrawPockraPrompt);
  AddFadingButton(kit, pockra.transform(),
                  {.name = "SendPinButton",
                   .position = {0, -150},
                   .size = {460, 150},
                   .caption = TextKey::kDrawPockraSend,
                   .colour = {0.1f, 0.6f, 0.3f, 1},
                   .onClick = [owner] { owner->sendPin(); }});
  draw.panelPockra = &pockra;

  // Paying out as a bill ends in a message set at run time, while the PIN's success box always
  // shows the same keyed text, so the two are built differently.
  GameObject& billDone = AddDialogBox(kit, d, "panelNormalRedeemBill", 900);
  draw.reloadBillText = &kit.AddLabel(billDone.transform(),
                                      {.name = "Message", .position = {0, 100}, .size = {900, 500}, .fontSize = 50});
  draw.panelNormalRedeemBill = &billDone;
  draw.panelNormalRedeemPINSuccess = &AddMessageBox(kit, d, "panelNormalRedeemPINSuccess", TextKey::kDrawPockraSent);

  // Built by hand and not with AddDialogBox, because waiting must not offer a back button. At 1300
  // high around the same centre it covers the 900 high claim boxes completely.
  GameObject& loading = kit.AddElement(d, "loadingPanel", {0.5f, 0.5f}, {0, -80}, {1000, 1300});
  loading.AddComponent<Image>().color = {0.05f, 0.06f, 0.14f, 0.95f};
  kit.AddLabel(loading.transform(), {.size = {800, 200}, .key = TextKey::kLoading, .fontSize = 64});
  loading.SetActive(false);
  draw.loadingPanel = &loading;
  // Made after the waiting panel, so a failure shows even while that panel is still up.
  draw.errorPanel = &AddMessageBox(kit, d, "errorPanel", TextKey::kDrawFailed);
  draw.ComingSoonPanel = &AddMessageBox(kit, d, "ComingSoonPanel", TextKey::kDrawComingSoon);
  return parts;
}

}  // namespace brisko
