#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/common/texts/TextKey.h"

namespace brisko {

class Button;
class GameObject;
class Image;
class Scene;
class Texture;
class Toggle;
class Transform;
struct FontSet;

// The interface kit: definition structs whose member defaults are the
// game's look, and a builder that turns one into widgets. A scene's panel
// builder fills in only what differs, with designated initialisers:
//
//   kit.AddButton(panel, {.name = "ResumeButton", .position = {0, 300},
//                         .caption = TextKey::kResume, .onClick = [&] { ... }});
//
// Placement, everywhere: anchors and pivot at `anchor` (0..1 of the
// parent's rectangle), `position` from there in canvas units, `size`.
// Words come from the text table by key, in the player's language and with
// that language's font; `text` is for what is no word (numbers, digits).

// The game's look: panels dim the picture behind them in a deep blue; their
// buttons are rounded, in a bright blue, with white captions lifted by a
// soft shadow; titles are gold, lifted the same way.
struct PanelDef {
  std::string name = "Panel";
  Color background{0.02f, 0.04f, 0.12f, 0.8f};  // covers the parent's whole rectangle
  bool shown = false;                           // panels open hidden; their flow shows them
  bool fadesIn = false;                         // a dialog: fades in each time it opens (PanelFade)
  // Goes over a fifth of a second when closed through PanelFade::Hide, taking
  // no presses on its way.
  bool fadesOut = false;
};

inline constexpr Color kTitleGold{1, 0.84f, 0.3f, 1};

struct LabelDef {
  std::string name = "Text";
  Vector2 anchor{0.5f, 0.5f};
  Vector2 position{0, 0};
  Vector2 size{600, 120};
  std::optional<TextKey> key;
  std::string text;
  int fontSize = 60;
  Color color = kWhite;
  TextAnchor alignment = TextAnchor::kMiddleCenter;
  bool shown = true;
  // Over the moving 3D picture (a score over sky and sun): a dark rim, a
  // drop shadow and a dark plate keep it legible on any background.
  bool overScene = false;
  // A soft drop shadow under the words, as on captions and titles.
  bool raised = false;
};

struct ButtonDef {
  std::string name = "Button";
  Vector2 anchor{0.5f, 0.5f};
  Vector2 position{0, 0};
  Vector2 size{360, 140};
  std::optional<TextKey> caption;
  std::shared_ptr<Texture> icon;  // drawn by the button's own image
  // A small picture at the caption's left, or over it on a tall button.
  std::shared_ptr<Texture> captionIcon;
  Color colour{0.12f, 0.47f, 0.9f, 1};
  float cornerRadius = 40;  // a button drawn by its own picture (an icon) keeps the picture's shape
  // The height of the darker ledge under the face, which the face sinks
  // onto while pressed (see Image::depth); none on a button that is an icon.
  float depth = 10;
  int captionSize = 48;
  std::function<void()> onClick;
  // With a fading effect (ButtonEffect) the button starts hidden and not
  // pressable, as the effect leaves it when switched off; enabling the
  // effect fades it in. Such a button is its image alone: give it an icon.
  bool fadesIn = false;
};

// A figure with the picture of what it counts at its left (coins, diamonds,
// lives): the picture, then the number written from its right, in the row
// `size` wide. The label is named `name`, the picture `name` + "Icon".
struct AmountDef {
  std::string name = "Amount";
  Vector2 anchor{0.5f, 0.5f};
  Vector2 position{0, 0};
  Vector2 size{300, 100};
  std::shared_ptr<Texture> icon;
  std::string text = "0";
  int fontSize = 56;
  Color color = kWhite;
  bool overScene = false;  // as LabelDef::overScene
  bool raised = false;
};

// The game's logo: its emblem and its name in gold, with a dark rim, side
// by side (a top bar) or the emblem over the name (a splash). A group named
// `name` holding "Emblem" and "Title".
struct LogoDef {
  std::string name = "Logo";
  Vector2 anchor{0.5f, 0.5f};
  Vector2 position{0, 0};
  float emblemSize = 130;
  int fontSize = 72;
  bool stacked = false;
};

struct ToggleDef {
  std::string name = "Toggle";
  Vector2 anchor{0.5f, 0.5f};
  Vector2 position{0, 0};
  Vector2 size{360, 120};
  std::optional<TextKey> caption;
  Color colour{0.2f, 0.24f, 0.34f, 1};
  float cornerRadius = 30;
  int captionSize = 40;
  bool isOn = false;  // the state it opens in, set without telling the listener
  std::function<void(bool)> onChange;
};

struct ImageDef {
  std::string name = "Image";
  Vector2 anchor{0.5f, 0.5f};
  Vector2 position{0, 0};
  Vector2 size{200, 200};
  std::shared_ptr<Texture> picture;
  Color colour = kWhite;
  bool takesPresses = false;  // pictures let presses through unless they are dragged
};

struct InputFieldDef {
  std::string name = "InputField";
  Vector2 anchor{0.5f, 0.5f};
  Vector2 position{0, 0};
  Vector2 size{700, 130};
  std::optional<TextKey> placeholder;  // shown while the field is empty
  InputField::ContentType contentType = InputField::ContentType::kStandard;
  int characterLimit = 0;
  int fontSize = 60;
  Color colour{0.95f, 0.95f, 0.95f, 1};
  std::function<void(const std::string&)> onValueChanged;
};

struct BarDef {
  std::string name = "Bar";
  Vector2 anchor{0, 1};
  Vector2 position{0, 0};
  Vector2 size{300, 36};
  Color colour = kWhite;
  bool shown = false;  // power bars show while their power-up runs
};

class UiKit {
 public:
  UiKit(Scene& scene, const FontSet& fonts) : mScene(scene), mFonts(fonts) {}

  // The event system and a canvas over the screen; returns the canvas.
  // `fitReference`: the screen is one portrait page that must fit whole
  // (see Canvas::fitReference).
  Transform& AddCanvas(const std::string& name = "Canvas", bool fitReference = false);
  // An empty element stretched over its parent, to group others.
  GameObject& AddGroup(Transform& parent, const std::string& name);
  GameObject& AddElement(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size);
  GameObject& AddPanel(Transform& parent, const PanelDef& def);
  Label& AddLabel(Transform& parent, const LabelDef& def);
  Button& AddButton(Transform& parent, const ButtonDef& def);
  Toggle& AddToggle(Transform& parent, const ToggleDef& def);
  Image& AddImage(Transform& parent, const ImageDef& def);
  Label& AddAmount(Transform& parent, const AmountDef& def);
  GameObject& AddLogo(Transform& parent, const LogoDef& def);
  // A filled image whose fill amount shows how much is left.
  Image& AddBar(Transform& parent, const BarDef& def);
  InputField& AddInputField(Transform& parent, const InputFieldDef& def);

  // Called for every label that shows a text of the table, captions too,
  // after its text is set: a scene whose texts must follow a language
  // change puts its text component on them here.
  void OnKeyedLabel(std::function<void(Label&, TextKey)> hook) { mKeyedLabel = std::move(hook); }

  [[nodiscard]] Scene& scene() const { return mScene; }
  [[nodiscard]] const FontSet& fonts() const { return mFonts; }

 private:
  void Caption(Transform& parent, Vector2 anchor, Vector2 size, TextKey key, int fontSize);

  Scene& mScene;
  const FontSet& mFonts;
  std::function<void(Label&, TextKey)> mKeyedLabel;
};

}  // namespace brisko
