#include "game/common/client/PressedCall.h"

#include <utility>

#include "engine/core/Scene.h"
#include "engine/task/Behaviour.h"
#include "engine/task/TaskScheduler.h"
#include "engine/ui/UiSystem.h"

namespace brisko {

bool PressedCallRunning(const Component& handler) { return InputHeld(handler.scene()); }

TaskHandle StartPressedCall(Behaviour& owner, Task call) {
  if (PressedCallRunning(owner)) return {};
  const TaskHandle started = owner.StartTask(std::move(call));
  // Held until the call's task ends, or dies with its owner or scene; both
  // systems are the scene's, so they go together.
  const TaskScheduler& tasks = owner.scene().System<TaskScheduler>();
  if (tasks.IsRunning(started)) {
    owner.scene().System<UiSystem>().HoldInputWhile([&tasks, started] { return tasks.IsRunning(started); });
  }
  return started;
}

}  // namespace brisko
