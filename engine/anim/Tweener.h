#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brisko {

class GameObject;

enum class Space { kWorld, kLocal };
enum class Ease { kLinear, kSmooth, kOutQuad };

// Moves and turns its object to a target over a duration: one position tween
// and one rotation tween at a time (a new one replaces the running one of its
// kind, from where the object is now). Runs on game time unless
// `unscaledTime` is set; pauses while its object is inactive, and dies with
// its object.
class Tweener : public Component {
 public:
  // The object's tweener, added on first use.
  static Tweener& Of(GameObject& object);

  bool unscaledTime = false;
  Ease ease = Ease::kOutQuad;

  void MoveTo(Vector3 target, float seconds, Space space = Space::kWorld);
  // Only the chosen axis (0 x, 1 y, 2 z) moves; the others stay free.
  void MoveAxisTo(int axis, float value, float seconds, Space space = Space::kWorld);
  void RotateTo(Quaternion target, float seconds, Space space = Space::kLocal);
  void RotateToEuler(Vector3 degrees, float seconds, Space space = Space::kLocal) {
    RotateTo(EulerDegrees(degrees), seconds, space);
  }

  [[nodiscard]] bool moving() const { return mMove.active; }
  [[nodiscard]] bool rotating() const { return mTurn.active; }
  [[nodiscard]] bool IsComplete() const { return !mMove.active && !mTurn.active; }
  // Stops both tweens; with `jumpToEnd` the object is put at the targets.
  void Kill(bool jumpToEnd = false);
  // Advances by `dt` seconds (called each frame).
  void Advance(float dt);

  void Update() override;

 private:
  struct Move {
    bool active = false;
    Space space = Space::kWorld;
    int axis = -1;  // -1: all three
    Vector3 from{0, 0, 0}, to{0, 0, 0};
    float duration = 0, elapsed = 0;
  };
  struct Turn {
    bool active = false;
    Space space = Space::kLocal;
    Quaternion from{1, 0, 0, 0}, to{1, 0, 0, 0};
    float duration = 0, elapsed = 0;
  };
  void ApplyMove(float t);
  void ApplyTurn(float t);
  [[nodiscard]] float Eased(float t) const;

  Move mMove;
  Turn mTurn;
};

}  // namespace brisko
