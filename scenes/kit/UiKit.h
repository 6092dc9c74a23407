#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Label.h"
#include "texts/TextKey.h"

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

struct PanelDef {
  std::string name = "Panel";
  Color background{0, 0, 0, 0.6f};  // covers the parent's whole rectangle
  bool shown = false;               // panels open hidden; their flow shows them
};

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
};

struct ButtonDef {
  std::string name = "Button";
  Vector2 anchor{0.5f, 0.5f};
  Vector2 position{0, 0};
  Vector2 size{360, 140};
  std::optional<TextKey> caption;
  std::shared_ptr<Texture> icon;  // drawn by the button's own image
  Color colour{0.15f, 0.45f, 0.8f, 1};
  int captionSize = 48;
  std::function<void()> onClick;
  // With a fading effect (ButtonEffect) the button starts hidden and not
  // pressable, as the effect leaves it when switched off; enabling the
  // effect fades it in. Such a button is its image alone: give it an icon.
  bool fadesIn = false;
};

struct ToggleDef {
  std::string name = "Toggle";
  Vector2 anchor{0.5f, 0.5f};
  Vector2 position{0, 0};
  Vector2 size{360, 120};
  std::optional<TextKey> caption;
  Color colour{0.3f, 0.3f, 0.35f, 1};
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
  Transform& AddCanvas(const std::string& name = "Canvas");
  // An empty element stretched over its parent, to group others.
  GameObject& AddGroup(Transform& parent, const std::string& name);
  GameObject& AddElement(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size);
  GameObject& AddPanel(Transform& parent, const PanelDef& def);
  Label& AddLabel(Transform& parent, const LabelDef& def);
  Button& AddButton(Transform& parent, const ButtonDef& def);
  Toggle& AddToggle(Transform& parent, const ToggleDef& def);
  Image& AddImage(Transform& parent, const ImageDef& def);
  // A filled image whose fill amount shows how much is left.
  Image& AddBar(Transform& parent, const BarDef& def);

  [[nodiscard]] Scene& scene() const { return mScene; }
  [[nodiscard]] const FontSet& fonts() const { return mFonts; }

 private:
  void Caption(Transform& parent, Vector2 anchor, Vector2 size, TextKey key, int fontSize);

  Scene& mScene;
  const FontSet& mFonts;
};

}  // namespace brisko
