/*
 * Runs at most one position tween and one rotation tween on the object. The public calls record a
 * start, a target and a duration, and Update passes the frame's time to Advance, which turns
 * elapsed time into a progress of 0 to 1, eases it and writes the transform. Each tween ends by
 * itself, so one finishing leaves the other running.
 */
#include "engine/anim/Tweener.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace brisko {

Tweener& Tweener::Of(GameObject& object) {
  if (Tweener* existing = object.GetComponent<Tweener>()) return *existing;
  return object.AddComponent<Tweener>();
}

namespace {
Vector3 PositionIn(const Transform& t, Space space) {
  return space == Space::kWorld ? t.position() : t.localPosition();
}
Quaternion RotationIn(const Transform& t, Space space) {
  return space == Space::kWorld ? t.rotation() : t.localRotation();
}
}  // namespace

void Tweener::MoveTo(Vector3 target, float seconds, Space space) {
  // Overwriting the whole struct drops the running move without finishing it; negative durations
  // become 0.
  mMove = Move{true, space, -1, PositionIn(transform(), space), target, std::max(seconds, 0.0f), 0};
  // A zero duration lands inside this call instead of at the next Update; a running turn gains no
  // time from it.
  if (mMove.duration == 0) Advance(0);
}

void Tweener::MoveAxisTo(int axis, float value, float seconds, Space space) {
  const Vector3 from = PositionIn(transform(), space);
  Vector3 to = from;
  // An axis out of range is clamped, so 5 moves z and -1 moves x.
  to[std::clamp(axis, 0, 2)] = value;
  mMove = Move{true, space, std::clamp(axis, 0, 2), from, to, std::max(seconds, 0.0f), 0};
  if (mMove.duration == 0) Advance(0);
}

void Tweener::RotateTo(Quaternion target, float seconds, Space space) {
  mTurn = Turn{true, space, RotationIn(transform(), space), target, std::max(seconds, 0.0f), 0};
  if (mTurn.duration == 0) Advance(0);
}

float Tweener::Eased(float t) const {
  switch (ease) {
    case Ease::kLinear: return t;
    case Ease::kSmooth: return Smooth(t);
    // Fast at first, then slowing: halfway through the time, 0.5 * 1.5 = 0.75 of the way is done.
    case Ease::kOutQuad: return t * (2 - t);
  }
  return t;
}

namespace {
// Frame times summed in floats fall a hair short of round durations.
constexpr float kEndTolerance = 1e-4f;
float Progress(float elapsed, float duration) {
  // Testing the duration first also keeps the division below away from zero. With a duration of 1,
  // an elapsed 0.99995 already counts as the end.
  if (duration <= 0 || elapsed >= duration - kEndTolerance) return 1.0f;
  return Clamp01(elapsed / duration);
}
}  // namespace

void Tweener::ApplyMove(float t) {
  Transform& tr = transform();
  // The end uses the target itself, so no rounding from the interpolation is left in the final
  // position.
  Vector3 p = t >= 1 ? mMove.to : mMove.from + (mMove.to - mMove.from) * t;
  if (mMove.axis >= 0) {
    // Only the tweened axis is ours; the others may be moved by other code.
    Vector3 now = PositionIn(tr, mMove.space);
    now[mMove.axis] = p[mMove.axis];
    p = now;
  }
  if (mMove.space == Space::kWorld) {
    tr.SetPosition(p);
  } else {
    tr.SetLocalPosition(p);
  }
}

void Tweener::ApplyTurn(float t) {
  const Quaternion q = t >= 1 ? mTurn.to : glm::slerp(mTurn.from, mTurn.to, t);
  if (mTurn.space == Space::kWorld) {
    transform().SetRotation(q);
  } else {
    transform().SetLocalRotation(q);
  }
}

void Tweener::Advance(float dt) {
  if (mMove.active) {
    mMove.elapsed += dt;
    const float t = Progress(mMove.elapsed, mMove.duration);
    ApplyMove(t >= 1 ? 1.0f : Eased(t));
    if (t >= 1) mMove.active = false;
  }
  if (mTurn.active) {
    mTurn.elapsed += dt;
    const float t = Progress(mTurn.elapsed, mTurn.duration);
    ApplyTurn(t >= 1 ? 1.0f : Eased(t));
    if (t >= 1) mTurn.active = false;
  }
}

// Without the jump the object stays where the last Advance put it.
void Tweener::Kill(bool jumpToEnd) {
  if (jumpToEnd) {
    if (mMove.active) ApplyMove(1);
    if (mTurn.active) ApplyTurn(1);
  }
  mMove.active = false;
  mTurn.active = false;
}

void Tweener::Update() { Advance(unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

}  // namespace brisko
