#include "app/UiReport.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/common/ui_effects/ButtonEffect.h"

namespace brisko {

namespace {

// What a press would reach now: buttons and toggles nothing covers, and
// dragged pictures. Nothing while a call a press started runs, as the
// scene then takes no press at all.
nlohmann::json Pressable(Scene& scene, UiSystem& ui, const UiReport::ToWindow& toWindow) {
  nlohmann::json pressable = nlohmann::json::array();
  if (InputHeld(scene)) return pressable;
  scene.ForEachComponent([&](Component& component) {
    // Buttons and toggles, and pictures that are dragged (the wheel's key);
    // a list that scrolls is dragged too, but is no widget of its own.
    auto* widget = dynamic_cast<Selectable*>(&component);
    const bool dragged = dynamic_cast<DragHandler*>(&component) != nullptr &&
                         dynamic_cast<ScrollView*>(&component) == nullptr && component.isActiveAndEnabled();
    if (widget == nullptr && !dragged) return;
    if (widget != nullptr && (!widget->isActiveAndEnabled() || !widget->IsInteractable())) return;
    GameObject& object = component.gameObject();
    auto* rect = object.GetComponent<RectLayout>();
    if (rect == nullptr || rect->BehindViewer()) return;
    const auto corners = rect->ScreenCorners();
    const Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    // Only what a press at its centre would reach: nothing covers it.
    GameObject* hit = ui.Raycast(centre);
    if (hit == nullptr || !hit->transform().IsChildOf(object.transform())) return;
    const Vector2 at = toWindow(centre);
    nlohmann::json item{{"path", object.Path()},
                        {"x", std::lround(at.x)},
                        {"y", std::lround(at.y)},
                        {"fades", object.GetComponent<ButtonEffect>() != nullptr}};
    if (dragged) item["drag"] = true;
    pressable.push_back(std::move(item));
  });
  return pressable;
}

}  // namespace

UiReport::UiReport(const std::filesystem::path& file, Clock::time_point programStart, ToWindow toWindow)
    : mOut(file, std::ios::trunc), mStart(programStart), mToWindow(std::move(toWindow)) {}

void UiReport::EndOfFrame(Scene& scene) {
  ++mFrame;
  UiSystem& ui = scene.System<UiSystem>();
  ui.Layout();
  nlohmann::json pressable = Pressable(scene, ui, mToWindow);
  const std::string shown = pressable.dump() + std::to_string(scene.buildIndex());
  if (shown == mLast) return;
  mLast = shown;
  const double seconds = std::chrono::duration<double>(Clock::now() - mStart).count();
  nlohmann::json line{
      {"t", std::round(seconds * 1000) / 1000},
      // The wall clock too (ms since 1970): a launcher can time from the exec it made.
      {"wall_ms",
       std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count()},
      {"frame", mFrame},
      {"scene", scene.buildIndex()},
      {"pressable", std::move(pressable)}};
  mOut << line.dump() << '\n';
  mOut.flush();
}

}  // namespace brisko
