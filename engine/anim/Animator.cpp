/*
 * Parameters and states live in small vectors searched by name. Setters go through Slot, which
 * finds or creates an entry, while getters use Find, which only looks, so a read leaves the list
 * unchanged. The current state is held as an index, which stays right when the state vector grows.
 * Update only runs the clock; states change through Play.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Time.h"

namespace brisko {

namespace {
// currentState returns a reference, so the empty result needs an object that outlives the call.
const std::string kNoState;
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
  for (const Parameter& p : mParameters) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

// The reference points into the vector, so use it before another Slot call can append and move the
// entries. Retyping leaves the other value fields alone: an int 3 set to a float and then declared
// kInt again reads as 3.
Animator::Parameter& Animator::Slot(std::string_view name, ParameterType type) {
  for (Parameter& p : mParameters) {
    if (p.name == name) {
      // A name is one parameter: setting it as another type retypes it.
      p.type = type;
      return p;
    }
  }
  mParameters.push_back(Parameter{std::string(name), type});
  return mParameters.back();
}

void Animator::AddParameter(std::string_view name, ParameterType type) { Slot(name, type); }
void Animator::SetFloat(std::string_view name, float value) { Slot(name, ParameterType::kFloat).floatValue = value; }
void Animator::SetInteger(std::string_view name, int value) { Slot(name, ParameterType::kInt).intValue = value; }
void Animator::SetBool(std::string_view name, bool value) { Slot(name, ParameterType::kBool).boolValue = value; }

float Animator::GetFloat(std::string_view name) const {
  const Parameter* p = Find(name);
  return p && p->type == ParameterType::kFloat ? p->floatValue : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
  const Parameter* p = Find(name);
  return p && p->type == ParameterType::kInt ? p->intValue : 0;
}

bool Animator::GetBool(std::string_view name) const {
  const Parameter* p = Find(name);
  return p && p->type == ParameterType::kBool && p->boolValue;
}

int Animator::StateIndex(std::string_view state) {
  for (size_t i = 0; i < mStates.size(); ++i) {
    if (mStates[i] == state) return static_cast<int>(i);
  }
  mStates.emplace_back(state);
  return static_cast<int>(mStates.size() - 1);
}

void Animator::AddState(std::string_view state) {
  const int index = StateIndex(state);
  // An index of -1 means no state yet; if Play came first, its state stays current.
  if (mCurrent < 0) mCurrent = index;
}

void Animator::Play(std::string_view state) {
  mCurrent = StateIndex(state);
  mStateTime = 0;
  // Replaying the current state counts too.
  ++mStateChanges;
}

const std::string& Animator::currentState() const {
  return mCurrent >= 0 ? mStates[static_cast<size_t>(mCurrent)] : kNoState;
}

void Animator::Update() { mStateTime += Time::deltaTime * speed; }

}  // namespace brisko
