/*
 * Makes the pieces that the menu's dialogs have in common: the full dialog with its head and back
 * button, the fading button, and the box that covers part of a dialog. The two kinds of back
 * button close different things: a dialog's fades out both the dialog and the shared black panel,
 * while a box's hides the box alone and leaves its dialog open.
 */
#include "game/menu/scene/MenuWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "game/common/kit/UiKit.h"
#include "game/common/ui_effects/ButtonEffect.h"
#include "game/common/ui_effects/PanelFade.h"
#include "game/menu/ShownReports.h"

namespace brisko {

GameObject& AddDialog(UiKit& kit, Transform& canvas, GameObject& blackPanel, const DialogDef& def) {
  GameObject& dialog =
      kit.AddPanel(canvas, {.name = def.name, .background = {0.08f, 0.1f, 0.22f, 1}, .fadesIn = true, .fadesOut = true});
  dialog.AddComponent<DialogManager>();
  Transform& d = dialog.transform();
  // A band across the top under the title and the back button, a shade
  // lighter with a darker rim beneath: the dialog's head stands above its body.
  auto& header = kit.AddElement(d, "Header", {0.5f, 1}, {0, 0}, {0, 250}).AddComponent<Image>();
  // With raycastTarget off, the band is only decoration and does not take presses meant for other
  // elements.
  header.color = {0.13f, 0.17f, 0.34f, 1};
  header.raycastTarget = false;
  RectLayout& band = *header.rectLayout();
  // Anchored to both top corners, the band stretches with the dialog: its width of 0 means nothing
  // beyond the dialog's own width, and 250 stays its height.
  band.anchorMin = {0, 1};
  band.anchorMax = {1, 1};
  auto& rim = kit.AddElement(header.transform(), "Rim", {0.5f, 0}, {0, 0}, {0, 8}).AddComponent<Image>();
  rim.color = {0.03f, 0.04f, 0.1f, 1};
  rim.raycastTarget = false;
  rim.rectLayout()->anchorMin = {0, 0};
  rim.rectLayout()->anchorMax = {1, 0};
  if (def.title) {
    kit.AddLabel(d, {.name = "Title",
                     .anchor = {0.5f, 1},
                     .position = {80, -120},
                     .size = {760, 120},
                     .key = def.title,
                     .fontSize = 68});
  }
  // onClose is copied into the callback because `def` may be a temporary that is gone after this
  // call. It runs before anything is hidden, and it is tested first because calling an empty
  // std::function throws.
  GameObject* self = &dialog;
  GameObject* backdrop = &blackPanel;
  kit.AddButton(d, {.name = "BackButton",
                    .anchor = {0, 1},
                    .position = {30, -70},
                    .size = {200, 100},
                    .caption = TextKey::kBack,
                    .colour = {0.35f, 0.35f, 0.45f, 1},
                    .onClick = [self, backdrop, onClose = def.onClose] {
                      if (onClose) onClose();
                      PanelFade::Hide(*self);
                      PanelFade::Hide(*backdrop);
                    }});
  return dialog;
}

Button& AddFadingButton(UiKit& kit, Transform& parent, ButtonDef def) {
  // `def` is taken by value, so this changes only the local copy and not the caller's definition.
  def.fadesIn = true;
  Button& button = kit.AddButton(parent, def);
  // The kit leaves the effect off; on, it fades the button in whenever it shows.
  button.gameObject().GetComponent<ButtonEffect>()->SetEnabled(true);
  return button;
}

GameObject& AddDialogBox(UiKit& kit, Transform& dialog, const std::string& name, float height) {
  GameObject& box = kit.AddElement(dialog, name, {0.5f, 0.5f}, {0, -80}, {1000, height});
  auto& face = box.AddComponent<Image>();
  face.color = {0.12f, 0.16f, 0.32f, 1};
  face.cornerRadius = 36;
  face.depth = 14;
  GameObject* self = &box;
  // Anchored to the bottom edge, the button keeps its distance of 110 from it whatever `height`
  // the caller asks for.
  kit.AddButton(box.transform(), {.name = "BoxBackButton",
                                  .anchor = {0.5f, 0},
                                  .position = {0, 110},
                                  .size = {300, 120},
                                  .caption = TextKey::kBack,
                                  .colour = {0.35f, 0.35f, 0.45f, 1},
                                  .onClick = [self] { self->SetActive(false); }});
  box.SetActive(false);
  return box;
}

}  // namespace brisko
