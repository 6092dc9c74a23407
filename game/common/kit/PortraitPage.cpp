#include "game/common/kit/PortraitPage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "game/common/kit/UiKit.h"

namespace brisko {

void PortraitPage::OnEnable() {
  if (backing != nullptr) backing->SetActive(true);
  mFitted = 0;
  Fit();
}

void PortraitPage::OnDisable() {
  if (backing != nullptr) backing->SetActive(false);
}

float PortraitPage::FitScale() const {
  const auto* rect = gameObject().GetComponent<RectLayout>();
  const RectLayout* parent = rect != nullptr ? rect->parentRect() : nullptr;
  if (parent == nullptr) return 1;
  const Vector2 room = parent->size();
  return std::min({1.0f, room.x / pageSize.x, room.y / pageSize.y});
}

void PortraitPage::Fit() {
  // Only when the room changes: a pop-in effect may scale the page meanwhile.
  const float scale = FitScale();
  if (scale == mFitted) return;
  mFitted = scale;
  transform().SetLocalScale({scale, scale, 1});
}

GameObject& AddPagePanel(UiKit& kit, Transform& parent, const PanelDef& def) {
  GameObject& backing = kit.AddPanel(parent, {.name = def.name + "Backing", .background = def.background});
  GameObject& page = kit.AddElement(parent, def.name, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  // Clear, but it takes the presses on the page as a panel does.
  page.AddComponent<Image>().color = kClear;
  auto& fit = page.AddComponent<PortraitPage>();
  fit.backing = &backing;
  page.SetActive(def.shown);
  backing.SetActive(def.shown);
  return page;
}

}  // namespace brisko
