#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/task/Task.h"

namespace brisko {

class Scene;

// Runs the tasks of one scene. Tasks resume after the frame's Update, in the
// order they were started. A task dies with the component that owns it (when
// the component is destroyed or its object goes inactive) and with the scene.
class TaskScheduler : public SceneSystem {
 public:
  explicit TaskScheduler(Scene& scene);
  ~TaskScheduler() override;

  // Runs the task at once up to its first wait.
  TaskHandle Start(Component& owner, Task task);
  void Stop(TaskHandle handle);
  void StopAll(const Component& owner);
  [[nodiscard]] bool IsRunning(TaskHandle handle) const;
  [[nodiscard]] size_t runningCount() const;

  void AfterUpdate() override;
  void OnComponentStopped(Component& component) override { StopAll(component); }
  void OnComponentDestroyed(Component& component) override { StopAll(component); }

  // Used by TaskChildAwaiter: starts `child` for the same owner as `parent`.
  bool StartChild(Task::Handle parent, Task child);
  static TaskScheduler* Current() { return sCurrent; }
  static void ForgetCurrent() { sCurrent = nullptr; }

 private:
  struct Entry {
    Component* owner;
    Task::Handle handle;
    std::uint64_t id;
    std::uint64_t parentId;
    bool dead;
    bool killRequested;
  };
  void Resume(size_t index);
  void Kill(size_t index);
  [[nodiscard]] bool Ready(const TaskWait& wait) const;
  void Finish(size_t index);
  [[nodiscard]] Entry* FindById(std::uint64_t id);

  std::vector<Entry> mEntries;
  std::uint64_t mNextId = 1;
  std::uint64_t mRunningId = 0;
  bool mDirty = false;
  static inline TaskScheduler* sCurrent = nullptr;
};

}  // namespace brisko
