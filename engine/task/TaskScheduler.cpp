/*
 * Keeps the coroutines of a scene in one list and resumes those whose wait is over once per frame.
 * A new task runs inside Start until its first wait, which leaves a TaskWait in its promise for
 * AfterUpdate to test. Awaiting another task adds a child entry and parks the parent until Finish
 * clears its wait. Entries of ended tasks are only marked dead and are erased at the end of
 * AfterUpdate, so indices stay valid while tasks run.
 */
#include "engine/task/TaskScheduler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/PerSceneState.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace brisko {

// The coroutine still reaches its final suspend point after this, so Resume sees it as done and
// Finish releases a waiting parent as after a normal end.
void Task::promise_type::unhandled_exception() noexcept {
  // A task that throws ends there; the frame goes on.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    LogError(std::string("task ended by an exception: ") + e.what());
  } catch (...) {
    LogError("task ended by an exception");
  }
}

bool TaskChildAwaiter::await_suspend(Task::Handle parent) {
  TaskScheduler* scheduler = TaskScheduler::Current();
  // Returning false from await_suspend lets the parent carry on at once instead of suspending.
  if (!scheduler) return false;
  return scheduler->StartChild(parent, std::move(child));
}

TaskScheduler::TaskScheduler(Scene& /*scene*/) {}

namespace {
// Only ever set while a task runs; a scene that went mid-resume leaves none behind.
[[maybe_unused]] const bool kCurrentResetWithEachScene = ResetWithEachScene(&TaskScheduler::ForgetCurrent);
}  // namespace

TaskScheduler::~TaskScheduler() {
  if (sCurrent == this) sCurrent = nullptr;
  for (Entry& e : mEntries) {
    // Dead entries have had their frames destroyed already; a second destroy would be undefined.
    if (!e.dead) e.handle.destroy();
  }
}

TaskHandle TaskScheduler::Start(Component& owner, Task task) {
  if (!task.valid()) return {};
  if (!owner.gameObject().activeInHierarchy()) {
    LogWarn("task not started: " + owner.gameObject().name() + " is inactive");
    return {};
  }
  const std::uint64_t id = mNextId++;
  // From here the entry owns the frame. Without the release, the Task's destructor would destroy
  // it a second time.
  Task::Handle handle = task.Release();
  handle.promise().id = id;
  // Parent id 0 means no parent, as ids start at 1.
  mEntries.push_back({&owner, handle, id, 0, false, false});
  Resume(mEntries.size() - 1);
  return {id};
}

bool TaskScheduler::StartChild(Task::Handle parent, Task child) {
  Entry* parentEntry = FindById(parent.promise().id);
  if (!parentEntry) return false;
  // Copied now because the push_back below may move the entries and leave parentEntry dangling.
  Component* owner = parentEntry->owner;
  const std::uint64_t id = mNextId++;
  Task::Handle handle = child.Release();
  handle.promise().id = id;
  handle.promise().parent = parent;
  // Set before the child runs: a child that finishes in its first run resets this to ready, which
  // the return value detects.
  parent.promise().wait = TaskWait{TaskWait::Kind::kChild};
  mEntries.push_back({owner, handle, id, parent.promise().id, false, false});
  Resume(mEntries.size() - 1);
  // The child may have finished at once; then the parent goes straight on.
  return parent.promise().wait.kind == TaskWait::Kind::kChild;
}

TaskScheduler::Entry* TaskScheduler::FindById(std::uint64_t id) {
  for (Entry& e : mEntries) {
    if (e.id == id && !e.dead) return &e;
  }
  return nullptr;
}

void TaskScheduler::Resume(size_t index) {
  // A running task can start another, which nests these calls, so the outer values are put back
  // afterwards.
  TaskScheduler* previous = sCurrent;
  sCurrent = this;
  const std::uint64_t previousRunning = mRunningId;
  mRunningId = mEntries[index].id;
  Task::Handle handle = mEntries[index].handle;
  handle.resume();
  mRunningId = previousRunning;
  sCurrent = previous;
  // Entries may have grown while the task ran: look it up again.
  for (size_t i = 0; i < mEntries.size(); ++i) {
    Entry& e = mEntries[i];
    if (e.handle != handle || e.dead) continue;
    if (e.killRequested) {
      Kill(i);
    } else if (handle.done()) {
      Finish(i);
    }
    break;
  }
}

void TaskScheduler::Finish(size_t index) {
  Entry& e = mEntries[index];
  Task::Handle parent = e.handle.promise().parent;
  e.handle.destroy();
  e.dead = true;
  mDirty = true;
  // The parent sits earlier in the list than its child, so when a child ends during AfterUpdate,
  // the parent resumes in the next pass.
  if (parent && FindById(parent.promise().id)) parent.promise().wait = TaskWait{};
}

void TaskScheduler::Kill(size_t index) {
  Entry& e = mEntries[index];
  if (e.dead) return;
  if (e.id == mRunningId || e.killRequested) {
    // It is on the stack right now; it goes once it suspends.
    e.killRequested = true;
    return;
  }
  const std::uint64_t id = e.id;
  e.handle.destroy();
  e.dead = true;
  mDirty = true;
  // Children would otherwise live on without the task that awaits them; the call repeats for their
  // own children.
  for (size_t i = 0; i < mEntries.size(); ++i) {
    if (mEntries[i].parentId == id) Kill(i);
  }
}

void TaskScheduler::Stop(TaskHandle handle) {
  for (size_t i = 0; i < mEntries.size(); ++i) {
    if (mEntries[i].id == handle.id) Kill(i);
  }
}

void TaskScheduler::StopAll(const Component& owner) {
  for (size_t i = 0; i < mEntries.size(); ++i) {
    if (mEntries[i].owner == &owner) Kill(i);
  }
}

bool TaskScheduler::IsRunning(TaskHandle handle) const {
  // A suspended task counts as running too. The handle of a task that ended in its first run gives
  // false.
  return std::any_of(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.id == handle.id && !e.dead; });
}

size_t TaskScheduler::runningCount() const {
  return static_cast<size_t>(std::count_if(mEntries.begin(), mEntries.end(), [](const Entry& e) { return !e.dead; }));
}

bool TaskScheduler::Ready(const TaskWait& wait) const {
  switch (wait.kind) {
    case TaskWait::Kind::kReady: return true;
    case TaskWait::Kind::kScaledUntil: return Time::time >= wait.until;
    case TaskWait::Kind::kRealtimeUntil: return Time::unscaledTime >= wait.until;
    // A task that suspended in frame 7 is held back by that frame's own pass and resumes in frame
    // 8.
    case TaskWait::Kind::kNextFrame: return Time::frameCount > wait.frame;
    case TaskWait::Kind::kCondition: return wait.condition(wait.subject);
    // A child's end turns the wait into kReady, so this kind never becomes ready by itself.
    case TaskWait::Kind::kChild: return false;
  }
  return false;
}

void TaskScheduler::AfterUpdate() {
  // Tasks started during this pass wait for the next frame.
  const size_t count = mEntries.size();
  for (size_t i = 0; i < count; ++i) {
    // The dead test comes first because the promise is gone with the frame. Indexing afresh
    // matters too, as Resume may reallocate the list.
    if (!mEntries[i].dead && Ready(mEntries[i].handle.promise().wait)) Resume(i);
  }
  if (mDirty) {
    std::erase_if(mEntries, [](const Entry& e) { return e.dead; });
    mDirty = false;
  }
}

}  // namespace brisko
