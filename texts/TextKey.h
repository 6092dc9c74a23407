#pragma once

namespace brisko {

// Every text the player reads, by the place it is shown. The table in
// TextTable.cpp has one row per key, in this order.
enum class TextKey {
  // The runner's heads-up display.
  kCoinMultiplier,  // "X {0}": {0} the multiplier level
  // The runner's notifications.
  kDailyChallengeCompleted,
  kNoGiftsLeft,
  // The first-run tutorial, one prompt per step.
  kTutorialSwipeLeft,
  kTutorialSwipeRight,
  kTutorialSwipeUp,
  kTutorialSwipeDown,
  kTutorialCollectCoins,
  // The runner's pause panel.
  kResume,
  kRestart,
  kHome,
  kSoundToggle,
  kMusicToggle,
  kHelpToggle,
  // Game over and the revive offer.
  kGameOver,
  kReplay,
  kScore,
  kLivesRemaining,  // {0} lives left, {1} lives bought
  // The revive offer's buttons and payment dialogs.
  kReviveWithCoins,
  kReviveWithDrawPoint,
  kReviveWithDataPack,
  kReviveWithScratchCard,
  kUseStoredLife,
  kConfirm,
  kCancel,
  kDrawPointQuestion,
  kChooseDataPack,
  kEnterScratchCardPin,
  // A purchase's lives, {0} the lives received, by the kind bought.
  kLivesFromDrawPoint,
  kLivesFromDataPack,
  kLivesFromScratchCard,
  kReviveNow,
  kReviveNotice,  // {0} the notice's value
  // The cash machine's stop, until the wheel flow runs there.
  kWheelContinue,
  // Service panels and sharing.
  kLoading,
  kShareCaption,
  kStartUpTitle,
  // The runner's error panel (its error codes in order).
  kRunErrorNetwork,
  kRunErrorWrong,
  kRunErrorNoCoins,
  kRunErrorNoDrawPoints,
  kRunErrorNoMoney,
  kRunErrorBadPin,
  kRunErrorMaxRevives,
  // Every scene's error panel.
  kRetry,
  kClose,

  kCount
};

}  // namespace brisko
