/*
 * Lays out a scene's canvases, flattens them into a drawing list and routes pointer and typed
 * input to widgets. Raycast walks that same list backwards, so what is drawn on top is hit first.
 * ProcessPointer keeps the components that took a press or a drag from frame to frame, until
 * Release or CancelPointer ends them through EndPointer. Handlers may stop or destroy components
 * while they run; Forget then clears the stored pointers, which is why they are tested again after
 * callbacks.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"

namespace brisko {

namespace {

// The nearest enabled component of type T from `object` up through its parents.
template <class T>
T* FindHandler(GameObject* object, Component** owner) {
  // `owner` receives the same object as a Component, since the handler interface alone cannot be
  // asked whether it is active. On one object the earliest matching component wins.
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* handler = dynamic_cast<T*>(c.get())) {
        *owner = c.get();
        return handler;
      }
    }
  }
  *owner = nullptr;
  return nullptr;
}

void LayoutBranch(Transform& t) {
  for (Transform* child : t.children()) {
    // The parent follows its own parent before its children are visited, so a new size travels
    // down in one pass.
    if (auto* rect = child->gameObject().GetComponent<RectLayout>()) rect->FollowParentSize();
    LayoutBranch(*child);
  }
}

}  // namespace

bool InputHeld(const Scene& scene) {
  const UiSystem* ui = scene.FindSystem<UiSystem>();
  return ui != nullptr && ui->inputHeld();
}

bool UiSystem::inputHeld() const {
  // A hold is dropped the first time it answers false and is not asked again. A predicate must not
  // add a hold while it is being asked, as that would change the vector during the erase.
  std::erase_if(mHolds, [](const std::function<bool()>& held) { return !held(); });
  return !mHolds.empty();
}

void UiSystem::Remove(Canvas& canvas) { std::erase(mCanvases, &canvas); }

void UiSystem::Remove(EventSystem& eventSystem) {
  std::erase(mEventSystems, &eventSystem);
  // Without an event system no input is delivered, so a press in progress ends now.
  if (mEventSystems.empty()) CancelPointer();
}

void UiSystem::LayoutIfStale() {
  if (!mLaidOut || mLaidOutWidth != Screen::width || mLaidOutHeight != Screen::height) Layout();
}

void UiSystem::Layout() {
  mLaidOut = true;
  mLaidOutWidth = Screen::width;
  mLaidOutHeight = Screen::height;
  for (Canvas* canvas : mCanvases) {
    canvas->Place();
    LayoutBranch(canvas->transform());
  }
}

void UiSystem::Collect(GameObject& object, float alpha, bool blocks, bool clipped, ScreenRect clip) {
  if (!object.activeInHierarchy()) return;
  RectLayout* rect = object.GetComponent<RectLayout>();
  // Skips the whole branch, children included.
  if (rect && rect->BehindViewer()) return;
  for (const auto& c : object.components()) {
    if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->enabled()) {
      // Groups are read before any graphic is added, so they apply to this object's own graphics
      // wherever they stand in the component list. Nested alphas multiply: 0.5 under 0.5 gives
      // 0.25. The arguments are copies, so siblings are unaffected.
      alpha *= group->alpha;
      blocks = blocks && group->blocksRaycasts;
    }
  }
  if (rect) {
    for (const auto& c : object.components()) {
      if (auto* mask = dynamic_cast<RectMask*>(c.get()); mask && mask->enabled()) {
        const ScreenRect own = rect->GetScreenRect();
        // Nested masks leave only their common area; the outermost has nothing to intersect with.
        // The mask also clips graphics on its own object.
        clip = clipped ? clip.Intersect(own) : own;
        clipped = true;
      }
    }
    for (const auto& c : object.components()) {
      auto* graphic = dynamic_cast<Graphic*>(c.get());
      if (!graphic || !graphic->isActiveAndEnabled()) continue;
      UiDrawItem item;
      item.graphic = graphic;
      item.rect = rect;
      item.corners = rect->ScreenCorners();
      item.bounds = rect->GetScreenRect();
      item.alpha = alpha;
      item.blocksRaycasts = blocks;
      item.clipped = clipped;
      item.clip = clip;
      mItems.push_back(item);
    }
  }
  // By index: the children list is not changed while collecting.
  const auto& children = object.transform().children();
  for (size_t i = 0; i < children.size(); ++i) Collect(children[i]->gameObject(), alpha, blocks, clipped, clip);
}

const std::vector<UiDrawItem>& UiSystem::BuildDrawList() {
  // Drawing and hit-testing are the only readers of the layout, so it is
  // brought up to date here rather than every frame.
  Layout();
  mItems.clear();
  mSortedCanvases.assign(mCanvases.begin(), mCanvases.end());
  // A stable insertion sort: a scene has a handful of canvases, and unlike
  // std::stable_sort it needs no buffer, so a press allocates nothing.
  for (size_t i = 1; i < mSortedCanvases.size(); ++i) {
    Canvas* canvas = mSortedCanvases[i];
    size_t j = i;
    // The strict comparison keeps canvases of equal order as they were added: orders 2, 0, 2
    // become 0, 2, 2 with the two 2s unswapped.
    for (; j > 0 && mSortedCanvases[j - 1]->sortingOrder > canvas->sortingOrder; --j) {
      mSortedCanvases[j] = mSortedCanvases[j - 1];
    }
    mSortedCanvases[j] = canvas;
  }
  for (Canvas* canvas : mSortedCanvases) Collect(canvas->gameObject(), 1, true, false, {});
  return mItems;
}

GameObject* UiSystem::Raycast(Vector2 screenPoint) {
  // Refers to mItems, which the next BuildDrawList call clears and refills.
  const std::vector<UiDrawItem>& items = BuildDrawList();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
    if (it->clipped && !it->clip.Contains(screenPoint)) continue;
    if (ScreenPointInRectangle(*it->rect, screenPoint)) return &it->graphic->gameObject();
  }
  return nullptr;
}

float UiSystem::DragThreshold() const {
  return mEventSystems.empty() ? 10.0f : mEventSystems.front()->pixelDragThreshold;
}

void UiSystem::Focus(InputField* field) {
  if (mFocused == field) return;
  InputField* old = mFocused;
  // Set before the old field is deactivated, so anything that runs during that call already finds
  // the new focus.
  mFocused = field;
  if (old && old->isFocused()) old->DeactivateInputField();
}

void UiSystem::ProcessPointer(const PointerState& pointer) {
  if (!inputEnabled()) {
    CancelPointer();
    return;
  }
  if (pointer.pressed) {
    // A new press while one is still down ends the old one without a click.
    if (mPointerDown) CancelPointer();
    GameObject* hit = Raycast(pointer.position);
    mEvent = PointerEventData{};
    mEvent.position = mEvent.pressPosition = pointer.position;
    mPointerDown = true;
    // Press and drag are looked up separately: on a button inside a scroll view the button can
    // take the press and the scroll view the drag.
    mPress = FindHandler<PointerHandler>(hit, &mPressComponent);
    mDrag = FindHandler<DragHandler>(hit, &mDragComponent);
    mEvent.pressed = mPressComponent ? &mPressComponent->gameObject() : hit;
    // A press anywhere but on the focused field ends its editing.
    if (mFocused && static_cast<Component*>(mFocused) != mPressComponent) mFocused->DeactivateInputField();
    if (mPress && mPressComponent->isActiveAndEnabled()) mPress->OnPointerDown(mEvent);
  } else if (mPointerDown && pointer.present && !pointer.released) {
    const Vector2 delta = pointer.position - mEvent.position;
    mEvent.delta = delta;
    mEvent.position = pointer.position;
    // With a threshold of 10, a press at (100, 100) becomes a drag at (106, 108), which is exactly
    // 10 away. The same frame's movement then also reaches OnDrag below.
    if (mDrag && !mEvent.dragging && glm::length(pointer.position - mEvent.pressPosition) >= DragThreshold()) {
      mEvent.dragging = true;
      if (mDragComponent->isActiveAndEnabled()) mDrag->OnBeginDrag(mEvent);
      // A drag taken by another handler (a scroll view under a button) cancels the press.
      if (mPress && mPressComponent != mDragComponent) {
        if (mPressComponent->isActiveAndEnabled()) mPress->OnPointerUp(mEvent);
        mPress = nullptr;
        mPressComponent = nullptr;
      }
    }
    if (mEvent.dragging && mDrag && delta != Vector2(0, 0) && mDragComponent->isActiveAndEnabled()) {
      mDrag->OnDrag(mEvent);
    }
  }
  // Not an else branch: a pointer that goes down and up within one frame gets both the press and
  // the release.
  if (pointer.released && mPointerDown) Release(pointer);
}

void UiSystem::Release(const PointerState& pointer) {
  mEvent.delta = pointer.position - mEvent.position;
  mEvent.position = pointer.position;
  // Delivers the last stretch of movement, since the release frame skips the move branch above.
  if (mEvent.dragging && mDrag && mEvent.delta != Vector2(0, 0) && mDragComponent->isActiveAndEnabled()) {
    mDrag->OnDrag(mEvent);
  }
  if (mPress && mPressComponent->isActiveAndEnabled()) {
    mPress->OnPointerUp(mEvent);
    Component* under = nullptr;
    FindHandler<PointerHandler>(Raycast(pointer.position), &under);
    // A click needs the release to land on the component that took the press. mPress is tested
    // again because OnPointerUp may have stopped that component.
    if (mPress && under == mPressComponent && mPressComponent->isActiveAndEnabled()) mPress->OnPointerClick(mEvent);
  }
  EndPointer();
}

void UiSystem::EndPointer() {
  // Sent while the press state is still stored; it is cleared afterwards.
  if (mEvent.dragging && mDrag && mDragComponent->isActiveAndEnabled()) mDrag->OnEndDrag(mEvent);
  mPointerDown = false;
  mPress = nullptr;
  mPressComponent = nullptr;
  mDrag = nullptr;
  mDragComponent = nullptr;
}

void UiSystem::CancelPointer() {
  if (mPress && mPressComponent->isActiveAndEnabled()) mPress->OnPointerUp(mEvent);
  // EndPointer reads mEvent.dragging, so the event is reset only after it.
  EndPointer();
  mEvent = PointerEventData{};
}

void UiSystem::ProcessTyping() {
  if (!inputEnabled() || !mFocused || Input::inputString().empty()) return;
  if (mFocused->isActiveAndEnabled()) mFocused->ProcessTyping(Input::inputString());
}

void UiSystem::Forget(const Component& component) {
  if (&component == mPressComponent) {
    mPress = nullptr;
    mPressComponent = nullptr;
  }
  if (&component == mDragComponent) {
    mDrag = nullptr;
    mDragComponent = nullptr;
  }
  // A stopped or destroyed field loses the focus without a call to DeactivateInputField.
  if (&component == static_cast<const Component*>(mFocused)) mFocused = nullptr;
  if (mEvent.pressed == &component.gameObject()) mEvent.pressed = nullptr;
}

}  // namespace brisko
