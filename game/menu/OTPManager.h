#pragma once

#include "engine/task/Behaviour.h"

namespace brisko {

class GameObject;
class Label;

// The PIN panel's countdown and tries: a new number sent gives 60 seconds
// and 3 tries; when either runs out the PIN can no longer be submitted
// until another number is sent.
class OTPManager : public Behaviour {
 public:
  static constexpr int kSeconds = 60;
  static constexpr int kAttempts = 3;

  int timer = 0;     // seconds left
  int attempts = 0;  // tries left
  bool isTimer = false;
  double secs = 1;  // one tick of the countdown, in seconds

  // The PIN panel's parts it shows; all required.
  struct Wiring {
    Label* timerText = nullptr;
    Label* attemptsText = nullptr;
    GameObject* PINSubmitButton = nullptr;
  };
  // Before the scene starts (Awake checks it).
  void Wire(const Wiring& wiring) { mWiring = wiring; }
  [[nodiscard]] const Wiring& wiring() const { return mWiring; }

  void startTimer();
  // A refused PIN uses up one try.
  void reduceAttempt();
  // The countdown's end: the PIN can no longer be submitted.
  void expireTimer();

  void Awake() override;
  void Update() override;

 private:
  Task Countdown();
  void ShowAttempts();

  Wiring mWiring;
  TaskHandle timerRoutine;
};

}  // namespace brisko
