/*
 * Switches registered components on and off according to what the eye can see. Add and AddAhead
 * fill one list, and PrepareDraw tests its entries for distance, view and facing, touching their
 * parts only when the result changes. Until both transforms are set it does nothing.
 */
#include "game/runner/scene/SightCulling.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace brisko {

namespace {

constexpr float kSameFace = 0.5f;  // cos 60 degrees
constexpr float kSideways = 0.5f;  // cos 60 degrees

}  // namespace

void SightCulling::Add(Transform& at, Vector3 localUp, float reach, std::vector<Component*> parts) {
  // Entries start as shown, so parts should be enabled when added: an item that passes its first
  // test gets no SetEnabled call.
  mItems.push_back({&at, localUp, reach, -1, std::move(parts), true});
}

void SightCulling::AddAhead(Transform& at, float reach, float radius, std::vector<Component*> parts) {
  mItems.push_back({&at, Vector3(0), reach, radius, std::move(parts), true});
}

void SightCulling::PrepareDraw() {
  if (runnerFrame == nullptr || eye == nullptr) return;
  const Vector3 up = -glm::normalize(Vector3(runnerFrame->localToWorldMatrix()[2]));
  const Vector3 from = eye->position();
  const Vector3 ahead = eye->forward();
  for (Item& item : mItems) {
    const glm::mat4& world = item.at->localToWorldMatrix();
    const Vector3 offset = Vector3(world[3]) - from;
    bool shown = glm::dot(offset, offset) < item.reach * item.reach;
    // Within 60 degrees of the view's middle (wider than any screen's
    // corners), less its radius.
    if (shown && item.behind >= 0) shown = glm::dot(offset, ahead) > kSideways * glm::length(offset) - item.behind;
    if (shown && item.up != Vector3(0)) {
      const Vector3 itemUp = glm::normalize(Vector3(world * glm::vec4(item.up, 0)));
      shown = glm::dot(itemUp, up) > kSameFace;
    }
    if (shown == item.shown) continue;
    item.shown = shown;
    for (Component* part : item.parts) part->SetEnabled(shown);
  }
}

}  // namespace brisko
