#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace brisko {

// A character's animation controller as the game drives it: named float,
// integer and boolean parameters and a current named state. It holds the
// values only; a renderer (or a pose system) reads them. A parameter's slot
// is made on its first set (or AddParameter in the builder); after that,
// setting and reading never allocate.
class Animator : public Component {
 public:
  enum class ParameterType { kFloat, kInt, kBool };
  struct Parameter {
    std::string name;
    ParameterType type;
    float floatValue = 0;
    int intValue = 0;
    bool boolValue = false;
  };

  float speed = 1;

  // Declares a parameter with its default (for builders).
  void AddParameter(std::string_view name, ParameterType type);
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  // An unknown name, or one of another type, reads as 0 / false.
  [[nodiscard]] float GetFloat(std::string_view name) const;
  [[nodiscard]] int GetInteger(std::string_view name) const;
  [[nodiscard]] bool GetBool(std::string_view name) const;
  [[nodiscard]] bool HasParameter(std::string_view name) const { return Find(name) != nullptr; }
  [[nodiscard]] const std::vector<Parameter>& parameters() const { return mParameters; }

  // Declares a state; the first one declared is the entry state.
  void AddState(std::string_view state);
  // Switches to `state` (declared on first use) and restarts its clock.
  void Play(std::string_view state);
  [[nodiscard]] const std::string& currentState() const;
  [[nodiscard]] bool IsInState(std::string_view state) const { return currentState() == state; }
  // Seconds spent in the current state, scaled by `speed` and game time.
  [[nodiscard]] float stateTime() const { return mStateTime; }
  [[nodiscard]] int stateChanges() const { return mStateChanges; }

  void Update() override;

 private:
  [[nodiscard]] const Parameter* Find(std::string_view name) const;
  Parameter& Slot(std::string_view name, ParameterType type);
  int StateIndex(std::string_view state);

  std::vector<Parameter> mParameters;
  std::vector<std::string> mStates;
  int mCurrent = -1;
  float mStateTime = 0;
  int mStateChanges = 0;
};

}  // namespace brisko
