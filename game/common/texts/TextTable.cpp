/*
 * Holds the wording of every text and finds, for a key and a language id, the text to show and the
 * language it is really written in. The rows written here are copied once, their null Sinhala and
 * Tamil variants are looked up by row name in the tables of variant_files, and the merged copy is
 * what lookups read. Merging and checking both happen while compiling, so there is no start-up
 * call to make and nothing shared changes at run time. The compile-time check ties a row's
 * position to its key's value, which lets a lookup index the table directly. A lookup that finds
 * no variant in the wanted language falls back to English, and the language returned beside the
 * text tells which one it got.
 */
#include "game/common/texts/TextTable.h"

#include <array>
#include <span>

#include "game/common/texts/LanguageId.h"
#include "game/common/texts/VariantFiles.h"

namespace brisko {

namespace {

using enum TextVariants;

// A variant of nullptr here is written in game/common/texts/sinhala.txt or tamil.txt
// (Unicode, readable); the build fills it in from there.
constexpr TextRow kWrittenRows[] = {
    {TextKey::kCoinMultiplier, "CoinMultiplier", kEnglishOnly, nullptr, "X {0}", nullptr},
    {TextKey::kDistance, "Distance", kTranslated, nullptr, "{0} m", nullptr},
    {TextKey::kDailyChallengeCompleted, "DailyChallengeCompleted", kTranslated, nullptr, "Daily challenge completed!!",
     nullptr},
    {TextKey::kNoGiftsLeft, "NoGiftsLeft", kTranslated, nullptr,
     "All gifts allocated for daily challenges were redeemed. Try again in next challenge", nullptr},
    {TextKey::kTutorialSwipeLeft, "TutorialSwipeLeft", kEnglishOnly, nullptr, "SWIPE left to move left!!", nullptr},
    {TextKey::kTutorialSwipeRight, "TutorialSwipeRight", kEnglishOnly, nullptr, "SWIPE right to move right!!", nullptr},
    {TextKey::kTutorialSwipeUp, "TutorialSwipeUp", kEnglishOnly, nullptr, "SWIPE up to move jump!!", nullptr},
    {TextKey::kTutorialSwipeDown, "TutorialSwipeDown", kEnglishOnly, nullptr, "SWIPE down to move slide!!", nullptr},
    {TextKey::kTutorialCollectCoins, "TutorialCollectCoins", kEnglishOnly, nullptr, "Collect coins!!", nullptr},
    {TextKey::kResume, "Resume", kTranslated, nullptr, "Resume", nullptr},
    {TextKey::kRestart, "Restart", kTranslated, nullptr, "Restart", nullptr},
    {TextKey::kHome, "Home", kTranslated, nullptr, "Home", nullptr},
    {TextKey::kSoundToggle, "SoundToggle", kTranslated, nullptr, "Sound", nullptr},
    {TextKey::kMusicToggle, "MusicToggle", kTranslated, nullptr, "Music", nullptr},
    {TextKey::kHelpToggle, "HelpToggle", kTranslated, nullptr, "Help", nullptr},
    {TextKey::kGameOver, "GameOver", kTranslated, nullptr, "Game over", nullptr},
    {TextKey::kReplay, "Replay", kTranslated, nullptr, "Replay", nullptr},
    {TextKey::kScore, "Score", kTranslated, nullptr, "Score", nullptr},
    {TextKey::kLivesRemaining, "LivesRemaining", kTranslated, "I\x8Bi\x8AT {1} X\x86 {0} A\x86 tT\x8Ag\x8Ai rT",
     "{0} out of {1} lives remaining", "{1} \xAF\xC2\xA2\xF7\xB8\xC7\xA2\xF8 {0} \xC1\xA3\xBE\xD3\xFB\xC7\xC9"},
    {TextKey::kReviveWithCoins, "ReviveWithCoins", kTranslated, nullptr, "Revive with coins",
     "\xBF\xA1\xBD\xC2\xED\xB8\xC7\xA1\xF8 \xAF\xC2\xA2\xF7 \xA6\xC0\xDA"},
    {TextKey::kReviveWithDrawPoint, "ReviveWithDrawPoint", kTranslated,
     "\x91iA\x86l\x87 \x91N\x87h\x86i\x8A V\x8A\xB9"
     "d\x86 p\x84"
     "Af",
     "Vexa Tolvi draw number", "\xA6\xC5\xEC\xBA\xA1 \xA6\xBC\xA1\xF8\xC5\xA2 \xCC\xD6\xEC\xB8\xF8 \xB1\xF1"},
    {TextKey::kReviveWithDataPack, "ReviveWithDataPack", kTranslated,
     "VT\x86T Z\x88\x91"
     "A\x86If",
     "Data pack", "\xBE\xC3\xD7\xF2 \xA6\xBE\xA1\xCC\xF4\xD2"},
    {TextKey::kReviveWithScratchCard, "ReviveWithScratchCard", kTranslated,
     "l\x8Bg\x8B"
     "d\x86 A\x87P\x86ZT",
     "Scratch card", "\xB8\xA3\xC8\xF8 \xAB\xF0\xA8\xBC"},
    {TextKey::kUseStoredLife, "UseStoredLife", kTranslated, "I\x8Bi\x8ATfA\x86 c\x87i\x8AT AgX\x86X", "Use a life",
     "\xB4\xD5 \xAF\xC2\xA2\xA8\xC3\xF4 \xC0\xC2\xFD\xC0\xCE\xF2\xD0"},
    {TextKey::kConfirm, "Confirm", kTranslated, "Tm\xC4\xC2 AgX\x86X", "Confirm", "\xAF\xDA\xBE\xA2\xF4\xC0\xCE\xF2\xD0"},
    {TextKey::kCancel, "Cancel", kTranslated, "pih\x84\xA3 AgX\x86X", "Cancel", "\xC3\xF2\xD0 \xA6\xBA\xF6"},
    {TextKey::kDrawPointQuestion, "DrawPointQuestion", kTranslated,
     "TiT\x86 I\x8Bi\x8AT lYm\x87 \x91iA\x86l\x87 \x91N\x87h\x86i\x8A V\x8A\xB9"
     "d\x86 p\x84"
     "AfA\x86 c\x87i"
     "\x8AT AgX\x86XV?",
     "Burn a Vexa Tolvi draw number for more lives?",
     "\xA7\xC1\xD6\xF5 \xAF\xC2\xA2\xF7\xB8\xD9\xEC\xCC \xB4\xD5 \xA6\xC5\xEC\xBA\xA1 \xA6\xBC\xA1\xF8\xC5\xA2 "
     "\xCC\xD6\xEC\xB8\xF8 \xB1\xF1\xA8\xBD\xF4 \xC0\xC2\xFD\xC0\xCE\xF2\xBE\xC5\xA1?"},
    {TextKey::kChooseDataPack, "ChooseDataPack", kTranslated,
     "TiT\x86 I\x8Bi\x8AT lYm\x87 VT\x86T Z\x88\x91"
     "A\x86IfA\x86 \x91T\x87\x86gX\x86X",
     "Choose a data pack for more lives",
     "\xA7\xC1\xD6\xF5 \xAF\xC2\xA2\xF7\xB8\xD9\xEC\xCC \xB4\xD5 \xBE\xC3\xD7\xF2 \xA6\xBE\xA1\xCC\xF4\xA8\xC0"
     "\xF2 \xA7\xBE\xF7\xF3\xA6\xBE\xCE\xEC\xB8\xD7\xF5"},
    {TextKey::kEnterScratchCardPin, "EnterScratchCardPin", kTranslated,
     "\x81\x91"
     "b\x86 l\x8Bg\x8B"
     "d\x86 A\x87P\x86Z\x91T\x86 gml\x86 p\x84"
     "Af r\xB5nT\x86 AgX\x86X",
     "Enter the PIN of your scratch card",
     "\xAF\xED\xB8\xFB \xB8\xA3\xC8\xF8 \xAB\xF0\xA8\xBC\xC2\xA2\xFD \xFE\xC3\xB8\xBA\xA2\xC2 \xB1\xF1\xA8\xBD "
     "\xAF\xFB\xC7\xA2\xBC\xD7\xF5"},
    // Word order differs in Sinhala and Tamil: the count is a placeholder.
    {TextKey::kLivesFromDrawPoint, "LivesFromDrawPoint", kTranslated,
     "\x91iA\x86l\x87 \x91N\x87h\x86i\x8A V\x8A\xB9"
     "d\x86 p\x84"
     "AfA\x8AX\x86 \x81"
     "bN I\x8Bi\x8AT {0} A"
     "\x86 h\x88\xBDR\x8A",
     "you recived {0} lives from using a Vexa draw point",
     "\xA6\xC5\xEC\xBA\xA1 \xA6\xBC\xA1\xF8\xC5\xA2 \xCC\xD6\xEC\xB8\xF8 \xB1\xF1\xBD\xA1\xF8 \xAF\xED\xB8\xD9"
     "\xEC\xCC {0} \xAF\xC2\xA2\xF7\xB8\xFB \xB8\xA2\xA8\xBC\xF2\xBE\xC9"},
    {TextKey::kLivesFromDataPack, "LivesFromDataPack", kTranslated,
     "VT\x86T A\x87P\x86ZTA\x86 l\x94\x8A"
     "f A\x8Ag\x8B\x91"
     "dX\x86 \x81"
     "bN I\x8Bi\x8AT {0} A\x86 h\x88\xBD"
     "R\x8A",
     "you recived {0} lives from activating a data card",
     "\xBE\xC3\xD7 \xAB\xF0\xA8\xBC\xA8\xC2\xEE \xA6\xBA\xC2\xF8\xC0\xCE\xF2\xBE\xA2\xC2\xBE\xA1\xF8 \xAF\xED"
     "\xB8\xD9\xEC\xCC {0} \xAF\xC2\xA2\xF7\xB8\xFB \xB8\xA2\xA8\xBC\xF2\xBE\xC9"},
    {TextKey::kLivesFromScratchCard, "LivesFromScratchCard", kTranslated,
     "l\x8Bg\x8B"
     "d\x86 A\x87P\x86ZTA\x86 l\x94\x8A"
     "f A\x8Ag\x8B\x91"
     "dX\x86 \x81"
     "bN I\x8Bi\x8AT {0} A"
     "\x86 h\x88\xBDR\x8A",
     "you recived {0} lives from activating a scratch card",
     "\xB8\xA3\xC8\xF8 \xAB\xF0\xA8\xBC\xA8\xC2\xEE \xA6\xBA\xC2\xF8\xC0\xCE\xF2\xBE\xA2\xC2\xBE\xA1\xF8 \xAF"
     "\xED\xB8\xD9\xEC\xCC {0} \xAF\xC2\xA2\xF7\xB8\xFB \xB8\xA2\xA8\xBC\xF2\xBE\xC9"},
    {TextKey::kReviveNow, "ReviveNow", kTranslated, "X\x88iT ZR \x91VX\x86X", "Revive",
     "\xC1\xA3\xF1\xCE\xF5 \xAF\xC2\xA2\xF7 \xA6\xC0\xDA"},
    {TextKey::kReviveNotice, "ReviveNotice", kEnglishOnly, nullptr, "Revive Dis :{0}", nullptr},
    {TextKey::kWheelGuide, "WheelGuide", kTranslated, nullptr, "Drag the key into the lock to spin the wheel", nullptr},
    {TextKey::kWheelLookingForGifts, "WheelLookingForGifts", kTranslated, nullptr, "Looking for Gifts", nullptr},
    {TextKey::kWheelNoPrize, "WheelNoPrize", kTranslated, nullptr, "Sorry! No prizes to claim. Better luck next time",
     nullptr},
    {TextKey::kWheelNoAnswer, "WheelNoAnswer", kTranslated, nullptr,
     "No answer from the gift service. You can play on without a gift", nullptr},
    {TextKey::kWheelContinue, "WheelContinue", kTranslated, nullptr, "Continue", nullptr},
    {TextKey::kWheelRewardTitle, "WheelRewardTitle", kTranslated, nullptr, "You won!", nullptr},
    {TextKey::kWheelCollect, "WheelCollect", kTranslated, nullptr, "Collect", nullptr},
    {TextKey::kGift1000Coins, "Gift1000Coins", kTranslated, nullptr, "1000 COINS", nullptr},
    {TextKey::kGift500Coins, "Gift500Coins", kTranslated, nullptr, "500 COINS", nullptr},
    {TextKey::kGift300Coins, "Gift300Coins", kTranslated, nullptr, "300 COINS", nullptr},
    {TextKey::kGift100Coins, "Gift100Coins", kTranslated, nullptr, "100 COINS", nullptr},
    {TextKey::kGiftMagnet, "GiftMagnet", kTranslated, nullptr, "Magnet", nullptr},
    // Spelt as the game has always shown it.
    {TextKey::kGiftShield, "GiftShield", kTranslated, nullptr, "Shiled", nullptr},
    {TextKey::kGiftSpeedRun, "GiftSpeedRun", kTranslated, nullptr, "Speed Run", nullptr},
    {TextKey::kLoading, "Loading", kTranslated, nullptr, "Loading...", nullptr},
    // Captions go out with a shared picture to other apps, which have no legacy fonts.
    {TextKey::kShareCaption, "ShareCaption", kEnglishOnly, nullptr, "Play Telquor Brisko with me!", nullptr},
    {TextKey::kShareScoredCaption, "ShareScoredCaption", kEnglishOnly, nullptr, "Yay!! I Scored", nullptr},
    {TextKey::kSharedTo, "SharedTo", kTranslated, nullptr, "Picture saved to {0}", nullptr},
    {TextKey::kShareFailed, "ShareFailed", kTranslated, nullptr, "The picture could not be shared: {0}", nullptr},
    {TextKey::kStartUpTitle, "StartUpTitle", kEnglishOnly, nullptr, "Telquor Brisko", nullptr},
    {TextKey::kRunErrorNetwork, "RunErrorNetwork", kTranslated,
     "pX\x86Tg\x86I\x87h ld\x86"
     "bX\x86WT\x87ifA\x86 X\x88T! A\xC2R\x87"
     "Ag \x81\x91"
     "b\x86 \xB7gAUX\x91"
     "f"
     "\x86 VT\x86T ld\x86"
     "bX\x86WT\x87if l\x94\x8A"
     "f Ag X\x88iT vT\x86l\x87m AgX\x86X",
     "No Internet Connection! Please enable Data connection on your Phone and try again",
     "\xFE\xA8\xBD\xC2 \xFE\xA8\xBD\xF4\xD2 \xFE\xF8\xA8\xC4! \xAF\xED\xB8\xFB \xA6\xBE\xA1\xA8\xC4\xA7\xC0\xBA"
     "\xA2\xC2\xA2\xF8 \xBE\xC3\xD7 \xFE\xA8\xBD\xF4\xA8\xC0 \xFE\xC2\xEC\xB8\xA2 \xC1\xA3\xF1\xCE\xF5 \xD3\xC2"
     "\xFC\xBA\xA2\xEC\xB8\xD7\xF5"},
    {TextKey::kRunErrorWrong, "RunErrorWrong", kTranslated,
     "fdA\x86 i\x88gV\x8B rT! A\xC2R\x87"
     "Ag Z\xC7i vT\x86l\x87m AgX\x86X.",
     "Something went wrong! Please try later.",
     "\xB2\xA7\xBE\xA1 \xBE\xC5\xDA \xBF\xBC\xF3\xD0\xC5\xA2\xF0\xBC\xD0! \xC0\xA2\xFD\xC9\xF7 \xD3\xC2\xFC\xBA"
     "\xA2\xEC\xB8\xD7\xF5."},
    // The typographic apostrophe is byte 0x92, as the texts are 8-bit.
    {TextKey::kRunErrorNoCoins, "RunErrorNoCoins", kTranslated,
     "ld\x87iX\x86X, \x81"
     "bN \x98"
     "d\x87RiT\x86 A\x87l\x8A X\x88T",
     "sorry, you don\x92t have enough coins",
     "\xC1\xFD\xC9\xA2\xEC\xB8\xD7\xF5, \xAF\xED\xB8\xC7\xA2\xBC\xF5 \xA7\xC0\xA1\xD0\xC1\xA1\xC9 \xBF\xA1\xBD"
     "\xC2\xED\xB8\xFB \xFE\xF8\xA8\xC4"},
    {TextKey::kRunErrorNoDrawPoints, "RunErrorNoDrawPoints", kTranslated,
     "ld\x87iX\x86X! \x91"
     "d\x86 pil\x86U\x87\x91i\x86 c\x87i\x8AT A\x8Ag\x8B"
     "dN \x91iA\x86l\x87 \x91N\x87h"
     "\x86i\x8A V\x8A\xB9"
     "d\x86 p\x84"
     "A X\x88T",
     "Sorry! No Vexa Tolvi Draw numbers to burn at this time",
     "\xC1\xFD\xC9\xA2\xEC\xB8\xD7\xF5! \xFE\xF4\xA7\xC0\xA1\xD0 \xC0\xC2\xFD\xC0\xCE\xF2\xBE \xA6\xC5\xEC\xBA"
     "\xA1 \xA6\xBC\xA1\xF8\xC5\xA2 \xCC\xD6\xEC\xB8\xF8 \xB1\xF1\xB8\xFB \xFE\xF8\xA8\xC4"},
    {TextKey::kRunErrorNoMoney, "RunErrorNoMoney", kTranslated,
     "ld\x87iX\x86X! \x91"
     "dd C\xB9\x91V\xB9i l\x8A\xB7 A\x8Ag\x8B"
     "dN \x98"
     "d\x87RiT\x86 \x91j\x86kfA\x86 X"
     "\x88T",
     "Sorry! Insufficient balance to perform this transaction",
     "\xC1\xFD\xC9\xA2\xEC\xB8\xD7\xF5! \xFE\xF3\xBE\xF4 \xC0\xC3\xA2\xC5\xF7\xF2\xBE\xA8\xC9\xEC\xCC\xF4 \xA7"
     "\xC0\xA1\xD0\xC1\xA1\xC9 \xC1\xA3\xBE\xA2 \xFE\xF8\xA8\xC4"},
    {TextKey::kRunErrorBadPin, "RunErrorBadPin", kTranslated,
     "gml\x86 p\x84"
     "Af Tm\xC4\xC2 A\x8Ag\x8B"
     "d pl\x87g\x86UA i\x8A"
     "f!",
     "PIN verification failed!",
     "\xFE\xC3\xB8\xBA\xA2\xC2 \xB1\xF1 \xBA\xC3\xA2\xC0\xA1\xF7\xF4\xD2 \xA7\xBE\xA1\xF8\xC5\xA2\xC2\xA8\xBC"
     "\xF3\xBE\xD0!"},
    // Meant to be empty in Sinhala and Tamil.
    {TextKey::kRunErrorMaxRevives, "RunErrorMaxRevives", kTranslated, nullptr,
     "Maximum Revivals Reached. Please play a new game", nullptr},
    {TextKey::kRetry, "Retry", kTranslated, "X\x88iT vT\x86l\x87m AgX\x86X", "Retry",
     "\xC1\xA3\xF1\xCE\xF5 \xD3\xC2\xFC\xBA\xA2"},
    {TextKey::kClose, "Close", kTranslated, "ilX\x86X", "Close", "\xE3\xCE"},
    {TextKey::kScoreTitle, "ScoreTitle", kTranslated, nullptr, "Your run", nullptr},
    {TextKey::kScoreDistance, "ScoreDistance", kTranslated, nullptr, "Score", nullptr},
    {TextKey::kScoreCoins, "ScoreCoins", kTranslated, nullptr, "Coins", nullptr},
    {TextKey::kScoreBalance, "ScoreBalance", kTranslated, nullptr, "Coin balance", nullptr},
    {TextKey::kScoreBest, "ScoreBest", kTranslated, nullptr, "Best score", nullptr},
    {TextKey::kScoreNewBest, "ScoreNewBest", kTranslated, nullptr, "New best score!", nullptr},
    {TextKey::kScorePlayAgain, "ScorePlayAgain", kTranslated, nullptr, "Play again", nullptr},
    {TextKey::kScoreSkip, "ScoreSkip", kTranslated, nullptr, "Skip", nullptr},
    {TextKey::kScoreMenu, "ScoreMenu", kTranslated, nullptr, "Menu", nullptr},
    {TextKey::kScoreShare, "ScoreShare", kTranslated, nullptr, "Share score", nullptr},
    {TextKey::kScoreShareGame, "ScoreShareGame", kTranslated, nullptr, "Share game", nullptr},
    {TextKey::kScoreRewardTitle, "ScoreRewardTitle", kTranslated, nullptr, "Your reward", nullptr},
    {TextKey::kScoreShowScore, "ScoreShowScore", kTranslated, nullptr, "Show score", nullptr},
    {TextKey::kArMarkerNotFound, "ArMarkerNotFound", kTranslated,
     "lh\xA1R m\xBF \x91X\x87i\x8B"
     "f!",
     "MARKER NOT FOUND!", "\xCC\xC8\xA2 \xB8\xA2\xA8\xBC\xEC\xB8\xC5\xA2\xF8\xA8\xC4!"},
    {TextKey::kArInstructions, "ArInstructions", kTranslated, nullptr,
     "Point the camera at the printed marker. The game board appears on it: tap the lane button to dodge, "
     "throw bombs at what blocks the way, pick up diamonds and run into a cash machine to spin the wheel.",
     nullptr},
    {TextKey::kArGotIt, "ArGotIt", kTranslated, "mg\x8A", "OK", "\xBA\xC3\xA2"},
    {TextKey::kArMoreAbout, "ArMoreAbout", kTranslated, nullptr, "More about the game", nullptr},
    {TextKey::kArStart, "ArStart", kTranslated,
     "qgd\x86"
     "c AgX\x86X",
     "Start", "\xA6\xBE\xA1\xBC\xED\xCC"},
    {TextKey::kArLowFrameRate, "ArLowFrameRate", kTranslated, nullptr,
     "Your phone is running slowly: the marker may be lost. Close other apps.", nullptr},
    {TextKey::kArSpin, "ArSpin", kTranslated, "AgAiX\x86X", "Spin", "\xCD\xC6\xFC\xDA"},
    {TextKey::kArPlayOn, "ArPlayOn", kTranslated,
     "V\x8A"
     "CNd \x91lh\x86hd\x86 AgX\x86X",
     "Play on", "\xA6\xBE\xA1\xBC\xF7\xF3\xD0 \xC5\xA2\xA8\xC7\xC2\xA1\xCE"},
    {TextKey::kArWheelLooking, "ArWheelLooking", kTranslated,
     "T\x89"
     "C\x8A \x91l\x87"
     "fd\x8AX\x86",
     "Looking for Gifts", "\xC0\xC3\xA2\xCD\xB8\xA8\xC7\xF2 \xA7\xBE\xCE\xB8\xA2\xC8\xD0"},
    {TextKey::kArWheelNoPrize, "ArWheelNoPrize", kTranslated,
     "ARC\x87\xAF"
     "f\x8A! hb\x87 C\x88X\x8B"
     "dN T\x89"
     "C\x8A X\x88T. unF iT\x87\x91i\x86 i\x87lX\x87i!",
     "Sorry! No prizes to claim. Better luck next time",
     "\xC1\xFD\xC9\xA2\xEC\xB8\xD7\xF5! \xA6\xC0\xC8 \xC0\xC3\xA2\xCD\xB8\xFB \xFE\xF8\xA8\xC4. "
     "\xAB\xCE\xF2\xBE \xD3\xA8\xC8 \xC5\xA1\xFA\xF2\xD0\xB8\xFB!"},
    {TextKey::kArFiveBombs, "ArFiveBombs", kTranslated,
     "\x91"
     "b\x87\x86"
     "d\x86"
     "b 5",
     "5 Bombs", "5 \xCC\xF1\xCE\xB8\xFB"},
    {TextKey::kArYouWon, "ArYouWon", kTranslated,
     "\x81"
     "b V\x8A\xB9i\x87",
     "You won", "\xBF\xA3\xED\xB8\xFB \xA6\xC5\xFD\xC8\xA3\xF7\xB8\xFB"},
    {TextKey::kArShooterStart, "ArShooterStart", kTranslated,
     "qgd\x86"
     "c AgX\x86X",
     "Start", "\xA6\xBE\xA1\xBC\xED\xCC"},
    {TextKey::kArShooterHowTo, "ArShooterHowTo", kTranslated, nullptr,
     "Tap what falls before it lands. Never shoot a bomb!", nullptr},
    {TextKey::kArEnergy, "ArEnergy", kTranslated,
     "jA\x86T\x8A"
     "f",
     "Energy", "\xAC\xFC\xC8\xF8"},
    // The start-up scene.
    {TextKey::kReviewCheckFailed, "ReviewCheckFailed", kTranslated, nullptr,
     "The game service cannot be reached. Check your connection.", nullptr},
    {TextKey::kRootedDevice, "RootedDevice", kTranslated, nullptr,
     "Telquor Brisko cannot be played on a rooted device.", nullptr},
    {TextKey::kRetryReviewCheck, "RetryReviewCheck", kTranslated, nullptr, "Try again", nullptr},
    // The first-open panels.
    {TextKey::kChooseLanguage, "ChooseLanguage", kTranslated, nullptr, "Choose your language", nullptr},
    {TextKey::kLanguageSinhala, "LanguageSinhala", kSinhalaOnly, nullptr, "Sinhala", nullptr},
    {TextKey::kLanguageEnglish, "LanguageEnglish", kEnglishOnly, nullptr, "English", nullptr},
    {TextKey::kLanguageTamil, "LanguageTamil", kTamilOnly, nullptr, "Tamil", nullptr},
    {TextKey::kContinue, "Continue", kTranslated, nullptr, "Continue", nullptr},
    {TextKey::kEnterMobileNumber, "EnterMobileNumber", kTranslated, nullptr, "Enter your Telquor mobile number", nullptr},
    {TextKey::kOk, "Ok", kTranslated, nullptr, "OK", nullptr},
    {TextKey::kInvalidNumber, "InvalidNumber", kEnglishOnly, nullptr, "Invalid Telquor Number", nullptr},
    // Sinhala and Tamil variants also show "+94" and the number.
    {TextKey::kPinPrompt, "PinPrompt", kTranslated, nullptr, "Enter the Pin Received to\n+94{0}", nullptr},
    {TextKey::kAttemptsLeft, "AttemptsLeft", kEnglishOnly, nullptr, "Attempts left : {0}", nullptr},
    {TextKey::kChangeNumber, "ChangeNumber", kTranslated, nullptr, "Change number", nullptr},
    {TextKey::kChooseNickname, "ChooseNickname", kTranslated, nullptr, "Choose your nickname", nullptr},
    {TextKey::kInvalidName, "InvalidName", kTranslated, nullptr, "Invalid Name", nullptr},
    // Only a development build's own service writes PINs where the game can read them.
    {TextKey::kDevPinNotice, "DevPinNotice", kEnglishOnly, nullptr, "Development service: PIN {0} sent to {1}", nullptr},
    {TextKey::kErase, "Erase", kEnglishOnly, nullptr, "<-", nullptr},
    {TextKey::kDismiss, "Dismiss", kEnglishOnly, nullptr, "X", nullptr},
    // The main menu.
    {TextKey::kPlay, "Play", kTranslated, nullptr, "Play", nullptr},
    {TextKey::kArGame, "ArGame", kTranslated, nullptr, "AR Game", nullptr},
    {TextKey::kArShooter, "ArShooter", kTranslated, nullptr, "AR Shooter", nullptr},
    {TextKey::kLeaderboard, "Leaderboard", kTranslated, nullptr, "Leaderboard", nullptr},
    {TextKey::kDailyLeaderboard, "DailyLeaderboard", kTranslated, nullptr, "Daily board", nullptr},
    {TextKey::kProfile, "Profile", kTranslated, nullptr, "Profile", nullptr},
    {TextKey::kPrizeDraw, "PrizeDraw", kEnglishOnly, nullptr, "Vexa Tolvi", nullptr},
    {TextKey::kSettings, "Settings", kTranslated, nullptr, "Settings", nullptr},
    {TextKey::kQuit, "Quit", kTranslated, nullptr, "Quit", nullptr},
    {TextKey::kBack, "Back", kTranslated, nullptr, "Back", nullptr},
    {TextKey::kLives, "Lives", kTranslated, nullptr, "Lives", nullptr},
    {TextKey::kDiamonds, "Diamonds", kTranslated, nullptr, "Diamonds", nullptr},
    {TextKey::kChooseRunner, "ChooseRunner", kTranslated, nullptr, "Choose your runner", nullptr},
    {TextKey::kPleaseUpdate, "PleaseUpdate", kEnglishOnly, nullptr, "Please Update the Game", nullptr},
    // The settings dialog.
    {TextKey::kRunnerTutorialToggle, "RunnerTutorialToggle", kTranslated, nullptr, "Runner tutorial", nullptr},
    {TextKey::kArInstructionsToggle, "ArInstructionsToggle", kTranslated, nullptr, "AR instructions", nullptr},
    {TextKey::kClearData, "ClearData", kTranslated, nullptr, "Clear all data", nullptr},
    {TextKey::kClearDataQuestion, "ClearDataQuestion", kTranslated, nullptr,
     "Clear all data? Your coins, characters, levels and login on this phone will be lost.", nullptr},
    // Leaderboards and the daily challenge.
    {TextKey::kYourBestScore, "YourBestScore", kTranslated, nullptr, "Your best score", nullptr},
    {TextKey::kNoPlayers, "NoPlayers", kTranslated, nullptr, "No Players", nullptr},
    {TextKey::kEarlierDay, "EarlierDay", kTranslated, nullptr, "< Day before", nullptr},
    {TextKey::kLaterDay, "LaterDay", kTranslated, nullptr, "Day after >", nullptr},
    {TextKey::kEarlierPage, "EarlierPage", kTranslated, nullptr, "< Page", nullptr},
    {TextKey::kLaterPage, "LaterPage", kTranslated, nullptr, "Page >", nullptr},
    {TextKey::kDailyChallenge, "DailyChallenge", kTranslated, nullptr, "Daily challenge", nullptr},
    {TextKey::kDailyChallengeRun, "DailyChallengeRun", kEnglishOnly, nullptr, "Run {0} Meters \n Win {1} MB !!", nullptr},
    {TextKey::kDailyChallengeCoins, "DailyChallengeCoins", kEnglishOnly, nullptr, "Collect {0} coins", nullptr},
    // The profile.
    {TextKey::kProfileGreeting, "ProfileGreeting", kEnglishOnly, nullptr, "Hi {0} !", nullptr},
    {TextKey::kProfileCoins, "ProfileCoins", kTranslated, nullptr, "Coins", nullptr},
    {TextKey::kProfileDrawPoints, "ProfileDrawPoints", kTranslated, nullptr, "Vexa Tolvi points", nullptr},
    {TextKey::kProfileBestScore, "ProfileBestScore", kTranslated, nullptr, "Best score", nullptr},
    {TextKey::kProfileMobile, "ProfileMobile", kTranslated, nullptr, "Mobile number", nullptr},
    {TextKey::kProfileArBestScore, "ProfileArBestScore", kTranslated, nullptr, "AR best score", nullptr},
    {TextKey::kRename, "Rename", kTranslated, nullptr, "Rename", nullptr},
    // The menu's error panel.
    {TextKey::kMenuErrorNetwork, "MenuErrorNetwork", kTranslated, nullptr,
     "No Internet Connection! Please enable Data connection on your Phone and try again", nullptr},
    {TextKey::kMenuErrorWrong, "MenuErrorWrong", kTranslated, nullptr, "Something went wrong! Please try later.",
     nullptr},
    {TextKey::kMenuErrorWrongNumber, "MenuErrorWrongNumber", kTranslated, nullptr, "Sorry, the number is not valid",
     nullptr},
    {TextKey::kMenuErrorUnacceptedName, "MenuErrorUnacceptedName", kTranslated, nullptr, "Invalid Name", nullptr},
    {TextKey::kMenuErrorNameAlreadyTaken, "MenuErrorNameAlreadyTaken", kTranslated, nullptr, "Name already taken",
     nullptr},
    {TextKey::kMenuErrorCorporate, "MenuErrorCorporate", kTranslated, nullptr,
     "Sorry. You cannot play Telquor Brisko with a mobile number registered under a corporate.\n\nPlease choose one "
     "from following options\n\n\n1.Enter a personal mobile number\n\n2.Activate prepaid services for postpaid by "
     "dialing {0} .",
     nullptr},
    {TextKey::kMenuErrorWrongCode, "MenuErrorWrongCode", kTranslated, nullptr, "Verification Code Error!", nullptr},
    {TextKey::kMenuErrorUserBlocked, "MenuErrorUserBlocked", kEnglishOnly, nullptr, "User is Blocked!", nullptr},
    {TextKey::kMenuErrorRateLimit, "MenuErrorRateLimit", kTranslated, nullptr, "Too many attempts! Please check later",
     nullptr},
    {TextKey::kMenuErrorIncorrectPin, "MenuErrorIncorrectPin", kTranslated, nullptr, "Incorrect PIN. Please Try Again",
     nullptr},
    {TextKey::kMenuErrorLoggedOut, "MenuErrorLoggedOut", kTranslated, nullptr,
     "You were logged out, perhaps by a login on another phone. Please log in again: your coins and progress are "
     "kept.",
     nullptr},
    // The prize draw.
    {TextKey::kDrawTitle, "DrawTitle", kEnglishOnly, nullptr, "Vexa Tolvi", nullptr},
    {TextKey::kDrawYourNumbers, "DrawYourNumbers", kTranslated, nullptr, "Your numbers", nullptr},
    {TextKey::kDrawWinningNumbers, "DrawWinningNumbers", kTranslated, nullptr, "This week's winning numbers", nullptr},
    {TextKey::kDrawLastWeekNumbers, "DrawLastWeekNumbers", kTranslated, nullptr, "Last week's winning numbers", nullptr},
    {TextKey::kDrawCongratulations, "DrawCongratulations", kTranslated, nullptr, "Congratulations!", nullptr},
    {TextKey::kDrawClaimPrize, "DrawClaimPrize", kTranslated, nullptr, "Claim your prize", nullptr},
    {TextKey::kDrawReloadButton, "DrawReloadButton", kTranslated, nullptr, "Get Your Prize as a reload", nullptr},
    {TextKey::kDrawReloadSent, "DrawReloadSent", kTranslated, nullptr,
     "Your Prize money has been sent as a reload to your mobile!", nullptr},
    {TextKey::kDrawBillButton, "DrawBillButton", kTranslated, nullptr, "Redeem your prize from the bill", nullptr},
    {TextKey::kDrawBillCredited, "DrawBillCredited", kTranslated, nullptr,
     "your prize money will be credited to your monthly bill as a redemption against bill.", nullptr},
    {TextKey::kDrawNoPrizes, "DrawNoPrizes", kTranslated, nullptr, "You dont have any prizes to claim", nullptr},
    {TextKey::kDrawWon, "DrawWon", kTranslated, nullptr, "You have won Rs.{0} by matching {1} number (s).", nullptr},
    {TextKey::kDrawEarlierPrizes, "DrawEarlierPrizes", kTranslated, nullptr,
     "You also have prizes worth Rs. {0} from previous draws", nullptr},
    {TextKey::kDrawWrong, "DrawWrong", kTranslated, nullptr, "Something went wrong! Please try later.", nullptr},
    {TextKey::kDrawPockraPrompt, "DrawPockraPrompt", kTranslated, nullptr,
     "Your prize is paid through Pockra. We will send you a PIN to collect it.", nullptr},
    {TextKey::kDrawPockraSend, "DrawPockraSend", kTranslated, nullptr, "Send my PIN", nullptr},
    {TextKey::kDrawPockraSent, "DrawPockraSent", kTranslated, nullptr,
     "Your Pockra PIN is on its way. Use it to collect your prize.", nullptr},
    {TextKey::kDrawLargePrize, "DrawLargePrize", kTranslated, nullptr,
     "You have won a large prize! Claim it and our team will contact you.", nullptr},
    {TextKey::kDrawLargeClaim, "DrawLargeClaim", kTranslated, nullptr, "Claim", nullptr},
    {TextKey::kDrawComingSoon, "DrawComingSoon", kTranslated, nullptr, "Vexa Tolvi is coming soon!", nullptr},
    {TextKey::kDrawFailed, "DrawFailed", kTranslated, nullptr, "Something went wrong! Please try later.", nullptr},
    // The shop.
    {TextKey::kShopAbilities, "ShopAbilities", kTranslated, nullptr, "Abilities", nullptr},
    {TextKey::kAbilityMultiplier, "AbilityMultiplier", kTranslated, nullptr, "Coin multiplier", nullptr},
    {TextKey::kAbilityShield, "AbilityShield", kTranslated, nullptr, "Shield", nullptr},
    {TextKey::kAbilityMagnet, "AbilityMagnet", kTranslated, nullptr, "Magnet", nullptr},
    {TextKey::kAbilityBoost, "AbilityBoost", kTranslated, nullptr, "Boost", nullptr},
    {TextKey::kUpgrade, "Upgrade", kTranslated, nullptr, "Upgrade", nullptr},
    {TextKey::kConvertDiamond, "ConvertDiamond", kTranslated, nullptr, "1 diamond = 10 coins", nullptr},
    {TextKey::kUnlockRunnerTitle, "UnlockRunnerTitle", kTranslated, nullptr, "Unlock this runner", nullptr},
    {TextKey::kNextLevelTitle, "NextLevelTitle", kTranslated, nullptr, "Next level", nullptr},
    {TextKey::kPayWithCoins, "PayWithCoins", kTranslated, nullptr, "Pay with coins", nullptr},
    {TextKey::kPayWithDrawPoints, "PayWithDrawPoints", kTranslated, nullptr, "Pay with a draw number", nullptr},
    {TextKey::kPayWithScratchCard, "PayWithScratchCard", kTranslated, nullptr, "Pay with a scratch card", nullptr},
    {TextKey::kNotEnoughCoins, "NotEnoughCoins", kTranslated, nullptr, "You do not have enough coins", nullptr},
    {TextKey::kRunnerUnlocked, "RunnerUnlocked", kTranslated, nullptr, "New runner unlocked!", nullptr},
    {TextKey::kShare, "Share", kTranslated, nullptr, "Share", nullptr},
};

// Finds the text filed under a row's name in one language's table, or nullptr when that table has
// no such name. WithFileVariants calls it once per language for a row whose variant is null. The
// name is the only link between a row and its file text, so renaming a row here without renaming
// its entry there compiles, but the row loses that translation and is shown in English.
constexpr const char* FromFile(std::span<const variant_files::FileVariant> file, std::string_view name) {
  // The scan is linear and starts again for each null variant. As the result goes into a constexpr
  // table, the compiler pays for this and a running game does not. Very long tables could still
  // reach the compiler's limit on constant evaluation steps.
  for (const variant_files::FileVariant& variant : file) {
    // The match is on the exact characters, case included: the row for kOk is named "Ok", so an
    // entry named "OK" would not reach it. The first match ends the scan, so if a name stood twice
    // in a file's table, the later text would be ignored.
    if (variant.name == name) return variant.text;
  }
  // Null means "no translation", which is not the same as an empty text. LookUpText replaces a
  // null variant with English, but hands out an empty string as it is, so a text meant to be blank
  // in one language needs an entry with empty text, not a missing one.
  return nullptr;
}

// Builds the table that lookups use: a copy of the written rows with the gaps filled from the two
// language files. A text written in this file wins over one in a language file, because only null
// variants are looked up. An entry whose name belongs to no row is dropped without an error, since
// the search runs from rows to entries and not the other way.
constexpr std::array<TextRow, std::size(kWrittenRows)> WithFileVariants() {
  // The size is taken from the written table, so adding a row there needs no second edit here. The
  // braces give the rows a defined start value; the loop then overwrites each of them, so no blank
  // row reaches the result.
  std::array<TextRow, std::size(kWrittenRows)> rows{};
  // One index serves both arrays, so a row keeps its place in the copy. That matters because
  // TextRowOf finds a row by position alone, and a merge that skipped or reordered rows would make
  // keys show each other's texts.
  for (size_t i = 0; i < rows.size(); ++i) {
    // Copies the whole row first, so that the key, name, variants and English text come over
    // unchanged and the two tests below see what was written for this row. The written table
    // itself is constant and keeps its nulls, which is what WrittenTextRows hands out.
    rows[i] = kWrittenRows[i];
    // For example, kHome has null here and takes the Sinhala text filed under "Home", while
    // kConfirm already has its Sinhala bytes and skips the search. If the file has no such name,
    // the variant simply stays null.
    if (rows[i].sinhala == nullptr) rows[i].sinhala = FromFile(variant_files::kSinhala, rows[i].name);
    // Tamil is filled separately from Sinhala, so a row may end up with one and not the other. The
    // search does not look at the row's variants setting: an entry filed for an English-only row
    // such as "CoinMultiplier" would be stored here, yet LookUpText would still answer in English.
    if (rows[i].tamil == nullptr) rows[i].tamil = FromFile(variant_files::kTamil, rows[i].name);
  }
  // The pointers in the result refer to constant text that lives as long as the program. The
  // compiler insists on it, as a constexpr variable may not hold a pointer to temporary storage.
  return rows;
}

// Being constexpr forces the merge to run in the compiler. The finished rows are therefore in
// place before any code runs, and other static initialisers may look texts up without caring about
// order. A change to a language file's text takes effect only after a rebuild.
constexpr std::array<TextRow, std::size(kWrittenRows)> kRows = WithFileVariants();

// Tells whether a key's number can be used as an index into kRows and whether the fallback text is
// there for each row. Missing Sinhala or Tamil variants are not counted as errors, because
// LookUpText has an answer for them.
constexpr bool RowsFollowTheKeys() {
  // The keys have no explicit values, so they count up from 0 and kCount, standing last, equals
  // their number. New keys must go before it. The loop alone would not notice a missing last row,
  // as the rows before it would still match; comparing the sizes does. With a key added and no
  // row, kCount grows by one, the sizes differ and the check fails.
  if (std::size(kRows) != static_cast<size_t>(TextKey::kCount)) return false;
  // Goes through the merged rows and not the written ones, so what is checked is exactly what
  // lookups will read.
  for (size_t i = 0; i < std::size(kRows); ++i) {
    // Position i must hold the key whose value is i. With the first two rows swapped, index 0
    // would hold kDistance, whose value is 1, and the check would fail at once. A row given twice
    // is caught the same way, since its second copy sits at the wrong index. The English text must
    // exist because it is the last resort of each lookup, and the name because an empty one could
    // not tie the row to its file entries.
    if (static_cast<size_t>(kRows[i].key) != i || kRows[i].english == nullptr || kRows[i].name.empty()) return false;
  }
  // Reaching this point means that the sizes agree and each index holds its own key, so no key
  // lacks a row and none has two.
  return true;
}
// Stops the build instead of letting a shifted table show wrong texts in the game. TextRowOf and
// LookUpText do no such checks of their own and lean on this one, so it has to stay as long as
// rows are found by index. When it fails after a new key, add the row at the same place in the
// table as the key has in the enum.
static_assert(RowsFollowTheKeys(), "the text table needs one row per TextKey, in order, each with its English text");

}  // namespace

// Gives a view of the merged rows in key order, without copying them. The array is static, so the
// span and the pointers in its rows stay valid for the whole run.
std::span<const TextRow> TextTable() { return kRows; }

// Gives the rows as they stand in this file, before the language files are merged in. A null
// variant here means that the text is not written in this table, whereas in TextTable it means
// that the language file has none either. Use the merged table for anything that is to be shown.
std::span<const TextRow> WrittenTextRows() { return kWrittenRows; }

// Uses the key's value as the index, with no search and no range check. The key must be a real
// text: kCount is one past the last row, and a number cast to TextKey must lie below it. The
// reference points into the static table, so it may be kept.
const TextRow& TextRowOf(TextKey key) { return kRows[static_cast<size_t>(key)]; }

// Chooses in this order: nothing for an unknown language, then the fixed language of a
// Sinhala-only or Tamil-only row, then English, and last the variant in the language asked for.
// The language in the result is that of the text found and may differ from languageId. Callers
// should take the font from the result, because the Sinhala and Tamil texts are 8-bit codes for
// legacy fonts and read as nonsense in another font, just as English does in theirs.
std::optional<LocalText> LookUpText(TextKey key, int languageId) {
  // An unknown id is the one case without a text. It is kept apart from a missing translation,
  // which gives English, so that ShowText can leave the label as it was and return false. Testing
  // it first also means that the choice between Sinhala and Tamil further down sees known ids
  // only.
  if (!LanguageId::Known(languageId)) return std::nullopt;
  // The key is not tested here, unlike the language, so the limit given at TextRowOf holds for
  // callers of this method too.
  const TextRow& row = TextRowOf(key);
  // Prepared early because two of the exits below return it. Its text cannot be null, as the build
  // check demands English for each row. It is marked as English whatever language was asked for,
  // which keeps text and font together when it stands in for a missing translation.
  const LocalText english{row.english, LanguageId::kEnglish};
  // Such a row ignores the player's language. For kLanguageSinhala, a player whose language is
  // English or Tamil still gets the Sinhala text, marked as Sinhala, so that the button can be
  // read by those who would choose it. Without a Sinhala variant the row is not returned here and
  // ends up as English two steps below.
  if (row.variants == TextVariants::kSinhalaOnly && row.sinhala != nullptr)
    return LocalText{row.sinhala, LanguageId::kSinhala};
  // The same rule for Tamil, as with kLanguageTamil. These two tests must come before the English
  // one, which would otherwise catch both kinds of row, since neither is marked as translated.
  if (row.variants == TextVariants::kTamilOnly && row.tamil != nullptr) return LocalText{row.tamil, LanguageId::kTamil};
  // Three cases end here: rows kept in English for everyone, such as kShareCaption; one-language
  // rows whose variant was null; and translated rows asked for in English. An English-only row
  // gives English even if it has another variant, so translating one also means changing its
  // setting to kTranslated.
  if (row.variants != TextVariants::kTranslated || languageId == LanguageId::kEnglish) return english;
  // English and unknown ids have left by now, so whatever is not Sinhala is taken as Tamil. A
  // fourth known language would wrongly get Tamil text here unless this choice, and the row type,
  // were extended with it.
  const char* variant = languageId == LanguageId::kSinhala ? row.sinhala : row.tamil;
  // A translated row may lack this variant, for example when neither this table nor the language
  // file has it. The player then reads English: kHome without a Tamil entry gives "Home", marked
  // as English and not as Tamil. An empty string is not null and goes through as the answer.
  if (variant == nullptr) return english;
  // Here the text is in the language asked for, so languageId describes it. Placeholders are still
  // unfilled. They are numbered because the order can change: kLivesRemaining has {0} before {1}
  // in English and {1} before {0} in Sinhala and Tamil, so one list of values, lives left first
  // and lives bought second, fits all three.
  return LocalText{variant, languageId};
}

}  // namespace brisko
