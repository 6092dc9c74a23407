#pragma once

#include <string>

#include "engine/task/Behaviour.h"

namespace brisko {

class GameObject;
class PreferenceStore;
struct GameSettings;

// The start-up scene's controller. It asks the game service whether the
// app runs in review mode, refuses to go on on a rooted device, and hands
// over to the main menu on the 50th fixed step (one second).
//
// The hand-over takes the review check's answer, so that whether the menu
// opens in review mode never depends on how frames fell: at the 50th step
// when the answer (or a failure, which shows the services panel) has come
// by then, else as soon as it comes, or kReviewWaitSteps past the 50th step
// without one. A rooted device stays here whatever the check answers.
class InitLoader : public Behaviour {
 public:
  static constexpr int kHandOverStep = 50;
  // How long the hand-over waits for a review check still running: 4 s.
  static constexpr int kReviewWaitSteps = 200;

  std::string URL_TXT;  // base address of the review check
  GameObject* ServicesPanel = nullptr;
  GameObject* rootPanel = nullptr;
  int i = 0;  // fixed steps since creation

  // The services panel's retry.
  void CallService();

  void Start() override;
  void FixedUpdate() override;

  // The saved-values check, defined but run by no step: see
  // docs/architecture.md ("Start-up"). When "M_H" is absent, empty or not
  // the hash of the values now stored, it resets the coin bank to 0 and the
  // four ability levels to 1.
  static void Chk(const GameSettings& settings, PreferenceStore& store);

  [[nodiscard]] bool reviewAnswered() const { return mReview != ReviewOutcome::kRunning; }

 private:
  enum class ReviewOutcome { kRunning, kReview, kNormal, kFailed };

  Task ReviewCheck();
  void SendFirstLaunchEvent();
  void TryHandOver();

  ReviewOutcome mReview = ReviewOutcome::kRunning;
  TaskHandle mReviewTask;
  bool mStepsDone = false;
  bool mBlocked = false;
  bool mHandedOver = false;
};

}  // namespace brisko
