#pragma once

namespace brisko {

class Scene;

// A back end plugged into the frame loop: input, rendering, sound, the
// preference store's flushing. Every hook is optional.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual void BeginFrame() {}
  virtual void Render(Scene& /*scene*/) {}
  virtual void EndOfFrame(Scene& /*scene*/) {}
  virtual void OnSceneUnloading(Scene& /*scene*/) {}
  virtual void OnSceneLoaded(Scene& /*scene*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnShutdown() {}
};

}  // namespace brisko
