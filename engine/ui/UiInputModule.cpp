#include "engine/ui/UiInputModule.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"

namespace brisko {

UiInputModule::UiInputModule() {
  if (!sWorking) sWorking = this;
}

UiInputModule::~UiInputModule() {
  if (sWorking == this) sWorking = nullptr;
}

void UiInputModule::BeginFrame() {
  if (!sWorking) sWorking = this;
  if (sWorking != this) return;
  Input::BeginFrame();
  Scene* scene = SceneManager::ActiveScene();
  if (!scene) return;
  UiSystem& ui = scene->System<UiSystem>();
  // Hit tests lay the interface out themselves; otherwise it is laid out when
  // new or when the screen changed, so rectangles game code reads stay right.
  ui.LayoutIfStale();

  UiSystem::PointerState pointer;
  if (Input::touchCount() > 0) {
    const Touch touch = Input::GetTouch(0);
    pointer.present = true;
    pointer.position = touch.position;
    pointer.pressed = touch.phase == TouchPhase::kBegan;
    pointer.released = touch.phase == TouchPhase::kEnded || touch.phase == TouchPhase::kCanceled;
  } else if (Input::GetMouseButton(0) || Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0)) {
    pointer.present = true;
    pointer.position = Input::mousePosition();
    pointer.pressed = Input::GetMouseButtonDown(0);
    pointer.released = Input::GetMouseButtonUp(0);
  }
  ui.ProcessPointer(pointer);
  ui.ProcessTyping();
}

}  // namespace brisko
