/*
 * Turns definition structs into scene objects with their layout and widget components. Most
 * builders start from AddElement, which places one rectangle, and then nest labels and pictures
 * inside it by calling each other. Words pass through AddLabel, which sets the text by key and
 * then tells the keyed-label hook, so the hook must be registered before the labels it should hear
 * of. The kit keeps references to the scene and the fonts, and both must outlive it.
 */
#include "game/common/kit/UiKit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Toggle.h"
#include "game/common/kit/Icons.h"
#include "game/common/kit/SoundPlayer.h"
#include "game/common/texts/ShowText.h"
#include "game/common/ui_effects/ButtonEffect.h"
#include "game/common/ui_effects/PanelFade.h"

namespace brisko {

// Each call also creates an event system object, so a second canvas made this way brings a second
// one.
Transform& UiKit::AddCanvas(const std::string& name, bool fitReference) {
  mScene.CreateObject("EventSystem").AddComponent<EventSystem>();
  GameObject& canvas = mScene.CreateObject(name);
  canvas.AddComponent<Canvas>().fitReference = fitReference;
  return canvas.transform();
}

GameObject& UiKit::AddGroup(Transform& parent, const std::string& name) {
  GameObject& group = mScene.CreateObject(name, &parent);
  group.AddComponent<RectLayout>().Stretch();
  return group;
}

// The anchor serves as the pivot too: an anchor of {0, 1} puts the element's top left corner at
// the parent's, moved by `position`.
GameObject& UiKit::AddElement(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                              Vector2 size) {
  GameObject& object = mScene.CreateObject(name, &parent);
  object.AddComponent<RectLayout>().Set(anchor, position, size);
  return object;
}

GameObject& UiKit::AddPanel(Transform& parent, const PanelDef& def) {
  GameObject& panel = AddGroup(parent, def.name);
  panel.AddComponent<Image>().color = def.background;
  // A single PanelFade handles both directions, so it is added when either is wanted.
  if (def.fadesIn || def.fadesOut) {
    auto& fade = panel.AddComponent<PanelFade>();
    fade.fadesIn = def.fadesIn;
    fade.fadesOut = def.fadesOut;
  }
  // Comes last, once the components are on the panel; by default this hides it until its flow
  // opens it.
  panel.SetActive(def.shown);
  return panel;
}

Label& UiKit::AddLabel(Transform& parent, const LabelDef& def) {
  GameObject& object = AddElement(parent, def.name, def.anchor, def.position, def.size);
  auto& label = object.AddComponent<Label>();
  label.text = def.text;
  label.fontSize = def.fontSize;
  label.color = def.color;
  label.alignment = def.alignment;
  // Labels take no presses, so a caption does not block the button or toggle under it.
  label.raycastTarget = false;
  // The scene look wins when both flags are set; `raised` then changes nothing.
  if (def.overScene) {
    label.outline.width = 4;
    label.shadow.offset = {3, -5};
    label.plate.color = {0, 0, 0, 0.35f};
  } else if (def.raised) {
    label.shadow.offset = {2, -4};
    label.shadow.color = {0, 0, 0.05f, 0.45f};
  }
  // The key is applied after the plain text and the styling, and the hook runs last, on a label
  // already set up. Labels without a key never reach the hook.
  if (def.key) {
    ShowText(label, mFonts, *def.key);
    if (mKeyedLabel) mKeyedLabel(label, *def.key);
  }
  if (!def.shown) object.SetActive(false);
  return label;
}

// A centred, raised label named "Text". Buttons make their own caption instead, since theirs is
// shifted for the ledge and the icon.
void UiKit::Caption(Transform& parent, Vector2 anchor, Vector2 size, TextKey key, int fontSize) {
  AddLabel(parent, {.name = "Text", .anchor = anchor, .size = size, .key = key, .fontSize = fontSize, .raised = true});
}

Button& UiKit::AddButton(Transform& parent, const ButtonDef& def) {
  GameObject& object = AddElement(parent, def.name, def.anchor, def.position, def.size);
  auto& image = object.AddComponent<Image>();
  image.color = def.colour;
  image.sprite = def.icon;
  // An icon is drawn in its own outline, so the rounding and the ledge of the definition are
  // ignored for it.
  image.cornerRadius = def.icon ? 0 : def.cornerRadius;
  image.depth = def.icon ? 0 : def.depth;
  auto& button = object.AddComponent<Button>();
  // Captures the scene itself and not the kit, so the button keeps working after the kit is gone.
  // It is added first, ahead of the caller's listener.
  button.onClick.AddListener([&scene = mScene] { PlayButtonClick(scene); });
  if (def.onClick) button.onClick.AddListener(def.onClick);
  // The caption on the face, above the ledge, and beside its icon.
  const float face = def.icon ? 0 : std::min(def.depth, 10.0f);
  // The caption sits half a ledge higher to look centred on the face: 5 units for a depth of 10.
  // The ledge counts for at most 10 here, however deep the button is.
  Vector2 captionAt{0, face / 2};
  Vector2 captionSize = def.size - Vector2(20, 10);
  if (def.captionIcon) {
    // Over the caption where two lines of it still fit below (a tab), else
    // at its left.
    const float small = def.captionSize * 1.1f;
    // At the default 360 by 140 with size 48 text, 130 - 52.8 - 8 leaves 69.2, less than the 124.8
    // needed, so the icon goes left. At a height of 260 there is 189.2 left and it goes above.
    const bool above = captionSize.y - small - 8 >= def.captionSize * 2.6f;
    const float side = above ? small : std::min(captionSize.y, def.captionSize * 1.3f);
    const Vector2 anchor = above ? Vector2(0.5f, 1) : Vector2(0, 0.5f);
    const Vector2 at = above ? Vector2(0, -12) : Vector2(20, face / 2);
    GameObject& icon = AddElement(object.transform(), "Icon", anchor, at, {side, side});
    auto& picture = icon.AddComponent<Image>();
    picture.sprite = def.captionIcon;
    picture.preserveAspect = true;
    // Presses on the picture must reach the button behind it.
    picture.raycastTarget = false;
    if (above) {
      // The caption gives up the icon's height plus a gap of 8 and moves down by half of that, so
      // it fills the space left below.
      captionSize.y -= side + 8;
      captionAt.y -= (side + 8) / 2;
    } else {
      // The same to the side: a 62.4 wide icon moves the caption 36.2 to the right and narrows it
      // from 340 to 267.6.
      captionAt.x = (side + 10) / 2;
      captionSize.x -= side + 10;
    }
  }
  if (def.caption) {
    AddLabel(object.transform(), {.name = "Text",
                                  .position = captionAt,
                                  .size = captionSize,
                                  .key = def.caption,
                                  .fontSize = def.captionSize,
                                  .raised = true});
  }
  // The effect, the image and the pressing are all switched off together, so an unseen button
  // can't be pressed. Whoever shows the button enables its ButtonEffect.
  if (def.fadesIn) {
    object.AddComponent<ButtonEffect>().SetEnabled(false);
    image.SetEnabled(false);
    image.raycastTarget = false;
    button.interactable = false;
  }
  return button;
}

Toggle& UiKit::AddToggle(Transform& parent, const ToggleDef& def) {
  GameObject& object = AddElement(parent, def.name, def.anchor, def.position, def.size);
  auto& background = object.AddComponent<Image>();
  background.color = def.colour;
  background.cornerRadius = def.cornerRadius;
  auto& toggle = object.AddComponent<Toggle>();
  // The box the mark fills, there when the toggle is off too.
  auto& box = AddElement(object.transform(), "Box", {0.15f, 0.5f}, {0, 0}, {64, 64}).AddComponent<Image>();
  box.color = {0.08f, 0.1f, 0.16f, 1};
  box.cornerRadius = 16;
  box.raycastTarget = false;
  GameObject& mark = AddElement(object.transform(), "Checkmark", {0.15f, 0.5f}, {0, 0}, {48, 48});
  auto& check = mark.AddComponent<Image>();
  check.color = {0.35f, 0.85f, 1, 1};
  check.cornerRadius = 14;
  check.raycastTarget = false;
  toggle.checkmark = &check;
  // Set after the mark is attached and before the listeners are added, so opening a panel neither
  // clicks nor reports a change.
  toggle.SetIsOnWithoutNotify(def.isOn);
  if (def.onChange) toggle.onValueChanged.AddListener(def.onChange);
  // After the change: switching the effects on clicks, switching them off does not.
  toggle.onValueChanged.AddListener([&scene = mScene](bool) { PlayButtonClick(scene); });
  if (def.caption)
    Caption(object.transform(), {0.6f, 0.5f}, {def.size.x - 120, def.size.y - 20}, *def.caption, def.captionSize);
  return toggle;
}

Image& UiKit::AddImage(Transform& parent, const ImageDef& def) {
  GameObject& object = AddElement(parent, def.name, def.anchor, def.position, def.size);
  auto& image = object.AddComponent<Image>();
  image.sprite = def.picture;
  image.color = def.colour;
  image.preserveAspect = true;
  // Off by default, so a picture laid over a button does not swallow its presses.
  image.raycastTarget = def.takesPresses;
  return image;
}

Label& UiKit::AddAmount(Transform& parent, const AmountDef& def) {
  // The picture is a little taller than the digits but never taller than the row: size 56 text
  // gives 64.4 in a row 100 high.
  const float side = std::min(def.size.y, def.fontSize * 1.15f);
  // Over the scene the number has a plate, which keeps clear of the picture.
  const float gap = def.overScene ? 40 : 12;
  // Each part's pivot is at the anchor, as the row's is.
  const Vector2 a = def.anchor;
  // The row's left edge and vertical middle, measured from the anchor. A row 300 wide anchored at
  // its centre starts at -150.
  const float left = def.position.x - a.x * def.size.x;
  const float middle = def.position.y + (0.5f - a.y) * def.size.y;
  // Picture, gap and text fill the row exactly: 64.4 + 12 + 223.6 = 300. Adding `a.x` times a
  // part's width to its left edge gives the position of its pivot, here 38.2 for the text and
  // -117.8 for the picture.
  const float textWidth = def.size.x - side - gap;
  Label& amount = AddLabel(parent, {.name = def.name,
                                    .anchor = a,
                                    .position = {left + side + gap + a.x * textWidth, def.position.y},
                                    .size = {textWidth, def.size.y},
                                    .text = def.text,
                                    .fontSize = def.fontSize,
                                    .color = def.color,
                                    .alignment = TextAnchor::kMiddleLeft,
                                    .overScene = def.overScene,
                                    .raised = def.raised});
  AddImage(parent, {.name = def.name + "Icon",
                    .anchor = a,
                    .position = {left + a.x * side, middle - (0.5f - a.y) * side},
                    .size = {side, side},
                    .picture = def.icon});
  return amount;
}

GameObject& UiKit::AddLogo(Transform& parent, const LogoDef& def) {
  // The name's width at its size, for the side-by-side row: "Telquor
  // Brisko" is about 7.5 font sizes wide in the English face.
  const float titleWidth = def.fontSize * 8.0f;
  // Half a font size of spare height leaves room for the rim and the shadow.
  const float titleHeight = def.fontSize * 1.5f;
  // Stacked, the heights add up; side by side, the widths do. The defaults give 576 by 238 and 706
  // by 130.
  const Vector2 size = def.stacked ? Vector2(titleWidth, def.emblemSize + titleHeight)
                                   : Vector2(def.emblemSize + titleWidth, std::max(def.emblemSize, titleHeight));
  GameObject& logo = AddElement(parent, def.name, def.anchor, def.position, size);
  Transform& t = logo.transform();
  // Offsets run from the group's centre to each part's centre. Side by side at the defaults the
  // emblem is at -288 and the title at 65, so they meet at -223 without overlap. Stacked, the
  // emblem is 54 up and the title 65 down.
  const Vector2 emblemAt = def.stacked ? Vector2(0, (size.y - def.emblemSize) / 2)
                                       : Vector2((def.emblemSize - size.x) / 2, 0);
  const Vector2 titleAt = def.stacked ? Vector2(0, (titleHeight - size.y) / 2) : Vector2((size.x - titleWidth) / 2, 0);
  AddImage(
      t, {.name = "Emblem", .position = emblemAt, .size = {def.emblemSize, def.emblemSize}, .picture = Icons::Emblem()});
  Label& title = AddLabel(t, {.name = "Title",
                              .position = titleAt,
                              .size = {titleWidth, titleHeight},
                              .key = TextKey::kStartUpTitle,
                              .fontSize = def.fontSize,
                              .color = kTitleGold});
  // This styling comes after AddLabel because LabelDef has no fields for a rim or a shadow of its
  // own.
  title.outline.width = 3;
  title.outline.color = {0.25f, 0.12f, 0, 0.9f};
  title.shadow.offset = {3, -6};
  title.shadow.color = {0, 0, 0.05f, 0.6f};
  return logo;
}

InputField& UiKit::AddInputField(Transform& parent, const InputFieldDef& def) {
  GameObject& object = AddElement(parent, def.name, def.anchor, def.position, def.size);
  object.AddComponent<Image>().color = def.colour;
  auto& field = object.AddComponent<InputField>();
  field.contentType = def.contentType;
  field.characterLimit = def.characterLimit;
  // The text and the placeholder share this inset rectangle, so typed words start where the hint
  // stood.
  const Vector2 inner = def.size - Vector2(40, 20);
  field.textComponent = &AddLabel(object.transform(), {.name = "Text",
                                                       .size = inner,
                                                       .fontSize = def.fontSize,
                                                       .color = {0.1f, 0.1f, 0.1f, 1},
                                                       .alignment = TextAnchor::kMiddleLeft});
  // Without a placeholder key no label is made and the field's pointer is left as it was.
  if (def.placeholder) {
    field.placeholder = &AddLabel(object.transform(), {.name = "Placeholder",
                                                       .size = inner,
                                                       .key = def.placeholder,
                                                       .fontSize = def.fontSize,
                                                       .color = {0.5f, 0.5f, 0.5f, 1},
                                                       .alignment = TextAnchor::kMiddleLeft});
  }
  if (def.onValueChanged) field.onValueChanged.AddListener(def.onValueChanged);
  return field;
}

Image& UiKit::AddBar(Transform& parent, const BarDef& def) {
  GameObject& object = AddElement(parent, def.name, def.anchor, def.position, def.size);
  auto& image = object.AddComponent<Image>();
  image.color = def.colour;
  // The filled type lets the fill amount cut the bar; the caller sets that amount on the returned
  // image.
  image.type = Image::Type::kFilled;
  image.raycastTarget = false;
  object.SetActive(def.shown);
  return image;
}

}  // namespace brisko
