#pragma once

#include "engine/core/Component.h"

namespace brisko {

// A scene's one controller of its kind, which other components reach as
// T::Instance() (LerpMover::Instance()). The scene claims the accessor when
// the component is added, before any Awake, and clears it when the
// component or its scene goes, so a scene never sees the last scene's.
// A second one in a scene is an error in the log; Instance() stays with
// the first.
//
//   class LerpMover : public SingleInstance<LerpMover, Behaviour> { ... };
template <class T, class Base = Component>
class SingleInstance : public Base {
 public:
  [[nodiscard]] static T* Instance() { return static_cast<T*>(sSlot.holder); }

 protected:
  SingleInstance() { this->DeclareSingleInstance(sSlot); }
  SingleInstance(const SingleInstance& other) : Base(other) { this->DeclareSingleInstance(sSlot); }

 private:
  static inline InstanceSlot sSlot;
};

}  // namespace brisko
