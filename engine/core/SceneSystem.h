#pragma once

namespace brisko {

class Component;

// A per-scene service run by the frame loop (contacts, tasks). Systems live
// as long as their scene and are told when components stop or go away.
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void AfterFixedStep() {}
  virtual void AfterUpdate() {}
  // The component's object went inactive, or the component is being destroyed.
  virtual void OnComponentStopped(Component& /*component*/) {}
  virtual void OnComponentDestroyed(Component& /*component*/) {}
};

}  // namespace brisko
