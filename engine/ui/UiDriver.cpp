/*
 * Drives the interface by queueing input and running engine frames, so each action has passed
 * through the frame loop when it returns. Press and Drag first ask Target for a point, which fails
 * with a message unless a hit test there lands on the named object; Tap and Swipe then send the
 * touches. Swipe, Tap and PressKey check no target and leave lastError() alone.
 */
#include "engine/ui/UiDriver.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiSystem.h"

namespace brisko {

UiDriver::UiDriver(Engine& engine, float frameTime) : mEngine(engine), mFrameTime(frameTime) {
  mEngine.AddModule(mInput);
}

// The module is a member of this driver, so the engine must let go of it before it is destroyed.
UiDriver::~UiDriver() { mEngine.RemoveModule(mInput); }

void UiDriver::Step(int frames) {
  for (int i = 0; i < frames; ++i) mEngine.Frame(mFrameTime);
}

// At 0.25 seconds a frame, 1 second takes 4 frames and the extra one makes 5.
void UiDriver::StepFor(float seconds) { Step(static_cast<int>(std::ceil(seconds / mFrameTime)) + 1); }

GameObject* UiDriver::Find(std::string_view path) const {
  Scene* scene = SceneManager::ActiveScene();
  return scene ? scene->Find(path) : nullptr;
}

std::optional<Vector2> UiDriver::ScreenCenter(std::string_view path) const {
  GameObject* object = Find(path);
  RectLayout* rect = object ? object->GetComponent<RectLayout>() : nullptr;
  if (!rect) return std::nullopt;
  const auto corners = rect->ScreenCorners();
  // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre even when the
  // rectangle is rotated.
  return (corners[0] + corners[2]) * 0.5f;
}

std::optional<std::string> UiDriver::ReadLabel(std::string_view path) const {
  GameObject* object = Find(path);
  if (!object) return std::nullopt;
  const Label* label = object->GetComponent<Label>();
  if (!label) label = object->GetComponentInChildren<Label>(true);
  if (!label) return std::nullopt;
  return label->text;
}

bool UiDriver::Fail(std::string message) {
  mError = std::move(message);
  return false;
}

std::optional<Vector2> UiDriver::Target(std::string_view path) {
  const std::string name(path);
  GameObject* object = Find(path);
  if (!object) {
    Fail("no object at " + name);
    return std::nullopt;
  }
  if (!object->activeInHierarchy()) {
    Fail(name + " is inactive");
    return std::nullopt;
  }
  const std::optional<Vector2> center = ScreenCenter(path);
  if (!center) {
    Fail(name + " has no RectLayout");
    return std::nullopt;
  }
  UiSystem& ui = object->scene().System<UiSystem>();
  ui.Layout();
  GameObject* hit = ui.Raycast(*center);
  if (!hit) {
    Fail("nothing takes presses at the centre of " + name);
    return std::nullopt;
  }
  // The graphic hit may be a descendant, such as a button's caption, and still counts as the
  // object.
  if (!hit->transform().IsChildOf(object->transform())) {
    Fail(name + " is covered by " + hit->Path());
    return std::nullopt;
  }
  mError.clear();
  return center;
}

bool UiDriver::Press(std::string_view path) {
  const std::optional<Vector2> at = Target(path);
  if (!at) return false;
  Tap(*at);
  return true;
}

bool UiDriver::Type(std::string_view path, std::string_view text, bool submit) {
  if (!Press(path)) return false;
  // Looked up again because the press ran two frames, in which listeners may have changed the
  // scene. A failure from here on comes after the tap was sent.
  GameObject* object = Find(path);
  auto* field = object ? object->GetComponent<InputField>() : nullptr;
  if (!field || !field->isFocused()) return Fail(std::string(path) + " did not take the keyboard");
  Input::QueueText(text);
  Step();
  if (submit) PressKey(KeyCode::kReturn);
  return true;
}

bool UiDriver::Drag(std::string_view path, Vector2 to, int frames) {
  const std::optional<Vector2> from = Target(path);
  if (!from) return false;
  Swipe(*from, to, frames);
  return true;
}

void UiDriver::Swipe(Vector2 from, Vector2 to, int frames) {
  // At least one move, which also keeps the division below from dividing by zero.
  frames = std::max(frames, 1);
  Input::QueueTouchDown(from);
  Step();
  for (int i = 1; i <= frames; ++i) {
    // With 5 frames the moves land at 0.2, 0.4, 0.6, 0.8 and 1 of the way, so the last is exactly
    // at `to`.
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    Input::QueueTouchMove(from + (to - from) * t);
    Step();
  }
  Input::QueueTouchUp(to);
  Step();
}

void UiDriver::Tap(Vector2 position) {
  Input::QueueTouchDown(position);
  Step();
  Input::QueueTouchUp(position);
  Step();
}

void UiDriver::PressKey(KeyCode key) {
  Input::QueueKey(key, true);
  Step();
  Input::QueueKey(key, false);
  Step();
}

}  // namespace brisko
