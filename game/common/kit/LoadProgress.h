#pragma once

namespace brisko {

// What the game makes in the background before its menu can open (the
// sounds, the wheel's pictures), counted so a loading bar can follow it.
// Safe to report from the thread that does the work.
class LoadProgress {
 public:
  // A new batch of `parts` pieces of work, none done yet.
  static void Expect(int parts);
  static void PartDone();
  // Done over expected: 1 when nothing was asked for.
  [[nodiscard]] static float Fraction();
};

}  // namespace brisko
