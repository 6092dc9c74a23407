#include "game/menu/OTPManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/task/Waits.h"
#include "engine/ui/Label.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/ShowText.h"

namespace brisko {

namespace {

// "00:59" ... "00:00"; the countdown never starts above a minute.
std::string ClockText(int seconds) { return (seconds >= 10 ? "00:" : "00:0") + std::to_string(seconds); }

}  // namespace

void OTPManager::Awake() {
  // Off when a part is missing: its frames would reach for it.
  // Each missing one is named, not just the first.
  const bool complete = RequiredAll({{mWiring.timerText, "timerText"},
                                     {mWiring.attemptsText, "attemptsText"},
                                     {mWiring.PINSubmitButton, "PINSubmitButton"}});
  if (!complete) SetEnabled(false);
}

void OTPManager::startTimer() {
  isTimer = true;
  timer = kSeconds;
  attempts = kAttempts;
  ShowAttempts();
  mWiring.timerText->text = "-";
  mWiring.PINSubmitButton->SetActive(true);
  if (timerRoutine.valid()) StopTask(timerRoutine);
  timerRoutine = StartTask(Countdown());
}

// Each tick is due a whole number of seconds after the start, so waking a
// frame late never adds up over the minute.
Task OTPManager::Countdown() {
  const double start = Time::time;
  for (int tick = 1; timer > 0; ++tick) {
    constexpr double kFrameRounding = 1e-6;
    co_await WaitSeconds(start + tick * secs - Time::time - kFrameRounding);
    --timer;
    mWiring.timerText->text = ClockText(timer);
  }
}

void OTPManager::Update() {
  if (isTimer && timer <= 0) {
    isTimer = false;
    expireTimer();
  }
}

void OTPManager::expireTimer() { mWiring.PINSubmitButton->SetActive(false); }

void OTPManager::reduceAttempt() {
  --attempts;
  ShowAttempts();
  if (attempts > 0) return;
  mWiring.PINSubmitButton->SetActive(false);
  isTimer = false;
  timer = 0;
  // The label keeps the time it showed.
  if (timerRoutine.valid()) StopTask(timerRoutine);
  timerRoutine = {};
}

void OTPManager::ShowAttempts() {
  ShowText(*mWiring.attemptsText, FontSet::Game(), TextKey::kAttemptsLeft, {std::to_string(attempts)});
}

}  // namespace brisko
