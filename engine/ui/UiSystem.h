#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScreenRect.h"

namespace brisko {

class Canvas;
class Component;
class DragHandler;
class EventSystem;
class GameObject;
class Graphic;
class InputField;
class PointerHandler;
class RectLayout;
class Scene;

// One graphic as drawn this frame, in drawing order (later on top).
struct UiDrawItem {
  Graphic* graphic = nullptr;
  RectLayout* rect = nullptr;
  std::array<Vector2, 4> corners{};  // on screen: bottom-left, top-left, top-right, bottom-right
  ScreenRect bounds;                 // the box around the corners
  float alpha = 1;                   // canvas groups' alpha product
  bool blocksRaycasts = true;
  bool clipped = false;  // under a RectMask
  ScreenRect clip;       // the mask's rectangle when clipped
};

// The interface of one scene: its canvases and event systems, the layout
// pass, the drawing list, hit-testing and the delivery of pointer and text
// input. Widgets are drawn canvas by canvas (by sorting order), parents
// before children and earlier siblings before later ones; a press goes to
// the topmost graphic that takes presses under the pointer.
class UiSystem : public SceneSystem {
 public:
  explicit UiSystem(Scene& scene) : mScene(scene) {
    // Room for a full screen of widgets, so hit tests during play do not allocate.
    mItems.reserve(256);
    mSortedCanvases.reserve(8);
  }

  void Add(Canvas& canvas) { mCanvases.push_back(&canvas); }
  void Remove(Canvas& canvas);
  void Add(EventSystem& eventSystem) { mEventSystems.push_back(&eventSystem); }
  void Remove(EventSystem& eventSystem);
  [[nodiscard]] bool inputEnabled() const { return !mEventSystems.empty() && !inputHeld(); }
  // Takes no press and no typing for as long as `held` says so (while a call
  // a press started runs); asked whenever input is, and dropped once false.
  void HoldInputWhile(std::function<bool()> held) { mHolds.push_back(std::move(held)); }
  [[nodiscard]] bool inputHeld() const;

  // Places the canvases on the screen and lets elements follow resized parents.
  void Layout();
  // Lays out only when never done or the screen changed size since.
  void LayoutIfStale();
  // The graphics to draw, rebuilt now (back ends call it while rendering).
  const std::vector<UiDrawItem>& BuildDrawList();
  // The topmost graphic taking presses at a screen point, or nullptr.
  [[nodiscard]] GameObject* Raycast(Vector2 screenPoint);

  // One frame of the pointer: where it is and whether it went down or up.
  struct PointerState {
    bool present = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up (or was cancelled) this frame
    Vector2 position{0, 0};
  };
  void ProcessPointer(const PointerState& pointer);
  void ProcessTyping();
  [[nodiscard]] InputField* focusedField() const { return mFocused; }
  void Focus(InputField* field);

  void OnComponentStopped(Component& component) override { Forget(component); }
  void OnComponentDestroyed(Component& component) override { Forget(component); }

 private:
  void Collect(GameObject& object, float alpha, bool blocks, bool clipped, ScreenRect clip);
  void Release(const PointerState& pointer);
  // Ends a drag in progress and forgets the press.
  void EndPointer();
  void CancelPointer();
  void Forget(const Component& component);
  [[nodiscard]] float DragThreshold() const;

  Scene& mScene;
  std::vector<Canvas*> mCanvases;
  std::vector<Canvas*> mSortedCanvases;
  std::vector<EventSystem*> mEventSystems;
  mutable std::vector<std::function<bool()>> mHolds;
  std::vector<UiDrawItem> mItems;
  bool mLaidOut = false;
  int mLaidOutWidth = 0;
  int mLaidOutHeight = 0;

  // The pointer's press, with the components that took it.
  PointerEventData mEvent;
  bool mPointerDown = false;
  PointerHandler* mPress = nullptr;
  Component* mPressComponent = nullptr;
  DragHandler* mDrag = nullptr;
  Component* mDragComponent = nullptr;
  InputField* mFocused = nullptr;
};

// Whether `scene`'s interface is held (it has no interface: not held).
[[nodiscard]] bool InputHeld(const Scene& scene);

}  // namespace brisko
