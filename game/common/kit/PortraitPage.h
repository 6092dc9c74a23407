#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brisko {

class GameObject;
class Transform;
class UiKit;
struct PanelDef;

// A panel laid out as one portrait page (the canvas's reference size),
// kept whole on any screen: centred, and scaled down where the screen is
// shorter or narrower than the page (a landscape window). Its dim backing
// is a sibling drawn before it over the whole screen, shown and hidden with
// the page.
class PortraitPage : public Component {
 public:
  GameObject* backing = nullptr;
  Vector2 pageSize{1080, 1920};

  void OnEnable() override;
  void OnDisable() override;
  void Update() override { Fit(); }

  // The scale that keeps the page whole in its parent.
  [[nodiscard]] float FitScale() const;

 private:
  void Fit();

  float mFitted = 0;  // the scale last set, 0 for none
};

// A panel (PanelDef: name, dim colour, shown) whose content is placed on a
// portrait page as on a portrait screen; children are added to the returned
// object, as with UiKit::AddPanel.
GameObject& AddPagePanel(UiKit& kit, Transform& parent, const PanelDef& def);

}  // namespace brisko
