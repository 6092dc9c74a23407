#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/task/TaskScheduler.h"

namespace brisko {

// A component that can start resumable tasks it owns.
class Behaviour : public Component {
 public:
  TaskHandle StartTask(Task task) { return Scheduler().Start(*this, std::move(task)); }
  void StopTask(TaskHandle handle) { Scheduler().Stop(handle); }
  void StopAllTasks() { Scheduler().StopAll(*this); }

 private:
  TaskScheduler& Scheduler() { return scene().System<TaskScheduler>(); }
};

}  // namespace brisko
