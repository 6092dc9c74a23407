#pragma once

namespace brisko {

// Every text the player reads, by the place it is shown. The table in
// TextTable.cpp has one row per key, in this order.
enum class TextKey {
  // The runner's heads-up display.
  kCoinMultiplier,  // "X {0}": {0} the multiplier level
  kDistance,        // "{0} m": {0} the metres run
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
  // The spin wheel at a cash machine.
  kWheelGuide,
  kWheelLookingForGifts,
  kWheelNoPrize,
  kWheelNoAnswer,
  kWheelContinue,
  kWheelRewardTitle,
  kWheelCollect,
  // The gifts drawn on the phone, by reward code (1 to 7).
  kGift1000Coins,
  kGift500Coins,
  kGift300Coins,
  kGift100Coins,
  kGiftMagnet,
  kGiftShield,
  kGiftSpeedRun,
  // Service panels and sharing.
  kLoading,
  kShareCaption,
  kShareScoredCaption,
  kSharedTo,     // {0} where the picture was put
  kShareFailed,  // {0} why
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
  // The score screen.
  kScoreTitle,
  kScoreDistance,
  kScoreCoins,
  kScoreBalance,
  kScoreBest,
  kScoreNewBest,
  kScorePlayAgain,
  kScoreSkip,
  kScoreMenu,
  kScoreShare,
  kScoreShareGame,
  kScoreRewardTitle,
  kScoreShowScore,
  // The AR marker game.
  kArMarkerNotFound,
  kArInstructions,
  kArGotIt,
  kArMoreAbout,
  kArStart,
  kArLowFrameRate,
  kArSpin,
  kArPlayOn,
  kArWheelLooking,
  kArWheelNoPrize,
  kArFiveBombs,
  kArYouWon,
  // The AR shooter.
  kArShooterStart,
  kArShooterHowTo,
  kArEnergy,

  // The start-up scene.
  kReviewCheckFailed,
  kRootedDevice,
  kRetryReviewCheck,
  // The main menu's first-open panels: language, number, PIN, nickname.
  kChooseLanguage,
  kLanguageSinhala,
  kLanguageEnglish,
  kLanguageTamil,
  kContinue,
  kEnterMobileNumber,
  kOk,
  kInvalidNumber,
  kPinPrompt,     // {0} the number as typed, after "+94"
  kAttemptsLeft,  // {0} tries left
  kChangeNumber,
  kChooseNickname,
  kInvalidName,
  kDevPinNotice,  // {0} the PIN, {1} the number it went to
  kErase,
  kDismiss,
  // The main menu.
  kPlay,
  kArGame,
  kArShooter,
  kLeaderboard,
  kDailyLeaderboard,
  kProfile,
  kPrizeDraw,
  kSettings,
  kQuit,
  kBack,
  kLives,
  kDiamonds,
  kChooseRunner,
  kPleaseUpdate,
  // The settings dialog (sound and music reuse the runner's captions).
  kRunnerTutorialToggle,
  kArInstructionsToggle,
  kClearData,
  kClearDataQuestion,
  // Leaderboards and the daily challenge.
  kYourBestScore,
  kNoPlayers,
  kEarlierDay,
  kLaterDay,
  kEarlierPage,
  kLaterPage,
  kDailyChallenge,
  kDailyChallengeRun,    // {0} metres, {1} megabytes
  kDailyChallengeCoins,  // {0} coins
  // The profile.
  kProfileGreeting,  // {0} the nickname
  kProfileCoins,
  kProfileDrawPoints,
  kProfileBestScore,
  kProfileMobile,
  kProfileArBestScore,
  kRename,
  // The menu's error panel (ServicesManager::ErrorCodes in order).
  kMenuErrorNetwork,
  kMenuErrorWrong,
  kMenuErrorWrongNumber,
  kMenuErrorUnacceptedName,
  kMenuErrorNameAlreadyTaken,
  kMenuErrorCorporate,  // {0} the operator's dial code
  kMenuErrorWrongCode,
  kMenuErrorUserBlocked,
  kMenuErrorRateLimit,
  kMenuErrorIncorrectPin,
  kMenuErrorLoggedOut,
  // The prize draw.
  kDrawTitle,
  kDrawYourNumbers,
  kDrawWinningNumbers,
  kDrawLastWeekNumbers,
  kDrawCongratulations,
  kDrawClaimPrize,
  kDrawReloadButton,
  kDrawReloadSent,
  kDrawBillButton,
  kDrawBillCredited,
  kDrawNoPrizes,
  kDrawWon,            // {0} rupees, {1} numbers matched
  kDrawEarlierPrizes,  // {0} rupees
  kDrawWrong,
  kDrawPockraPrompt,
  kDrawPockraSend,
  kDrawPockraSent,
  kDrawLargePrize,
  kDrawLargeClaim,
  kDrawComingSoon,
  kDrawFailed,
  // The shop: characters, abilities, diamonds and sharing a purchase.
  kShopAbilities,
  kAbilityMultiplier,
  kAbilityShield,
  kAbilityMagnet,
  kAbilityBoost,
  kUpgrade,
  kConvertDiamond,
  kUnlockRunnerTitle,
  kNextLevelTitle,
  kPayWithCoins,
  kPayWithDrawPoints,
  kPayWithScratchCard,
  kNotEnoughCoins,
  kRunnerUnlocked,
  kShare,

  kCount
};

}  // namespace brisko
