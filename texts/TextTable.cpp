/*
 * Holds the wording of the game's texts in one constant table and decides which wording, in which
 * language, answers a key. A row gives its key, a name, whether it is translated, and then the
 * Sinhala, English and Tamil strings in that order. A row's position is its key's number, so
 * TextRowOf indexes the table without a search, and a compile-time check guards that order.
 * LookUpText builds on TextRowOf and falls back to English where a variant is absent. Sinhala and
 * Tamil strings are 8-bit bytes for legacy fonts, so a text has to travel with its language id.
 */
#include "texts/TextTable.h"

#include <array>

#include "texts/LanguageId.h"

namespace brisko {

namespace {

using enum TextVariants;

// Sinhala and Tamil variants come with the localisation work; until then
// they are nullptr and the English text shows.
constexpr TextRow kRows[] = {
    {TextKey::kCoinMultiplier, "CoinMultiplier", kEnglishOnly, nullptr, "X {0}", nullptr},
    {TextKey::kDailyChallengeCompleted, "DailyChallengeCompleted", kTranslated, nullptr,
     "Daily challenge completed!!", nullptr},
    {TextKey::kNoGiftsLeft, "NoGiftsLeft", kTranslated, nullptr,
     "All gifts allocated for daily challenges were redeemed. Try again in next challenge", nullptr},
    {TextKey::kTutorialSwipeLeft, "TutorialSwipeLeft", kEnglishOnly, nullptr, "SWIPE left to move left!!", nullptr},
    {TextKey::kTutorialSwipeRight, "TutorialSwipeRight", kEnglishOnly, nullptr, "SWIPE right to move right!!",
     nullptr},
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
    {TextKey::kLivesRemaining, "LivesRemaining", kTranslated, nullptr, "{0} out of {1} lives remaining", nullptr},
    {TextKey::kReviveWithCoins, "ReviveWithCoins", kTranslated, nullptr, "Revive with coins", nullptr},
    {TextKey::kReviveWithDrawPoint, "ReviveWithDrawPoint", kTranslated, nullptr, "Vexa Tolvi draw number", nullptr},
    {TextKey::kReviveWithDataPack, "ReviveWithDataPack", kTranslated, nullptr, "Data pack", nullptr},
    {TextKey::kReviveWithScratchCard, "ReviveWithScratchCard", kTranslated, nullptr, "Scratch card", nullptr},
    {TextKey::kUseStoredLife, "UseStoredLife", kTranslated, nullptr, "Use a life", nullptr},
    {TextKey::kConfirm, "Confirm", kTranslated, nullptr, "Confirm", nullptr},
    {TextKey::kCancel, "Cancel", kTranslated, nullptr, "Cancel", nullptr},
    {TextKey::kDrawPointQuestion, "DrawPointQuestion", kTranslated, nullptr,
     "Burn a Vexa Tolvi draw number for more lives?", nullptr},
    {TextKey::kChooseDataPack, "ChooseDataPack", kTranslated, nullptr, "Choose a data pack for more lives", nullptr},
    {TextKey::kEnterScratchCardPin, "EnterScratchCardPin", kTranslated, nullptr,
     "Enter the PIN of your scratch card", nullptr},
    // Word order differs in Sinhala and Tamil: the count is a placeholder.
    {TextKey::kLivesFromDrawPoint, "LivesFromDrawPoint", kTranslated, nullptr,
     "you recived {0} lives from using a Vexa draw point", nullptr},
    {TextKey::kLivesFromDataPack, "LivesFromDataPack", kTranslated, nullptr,
     "you recived {0} lives from activating a data card", nullptr},
    {TextKey::kLivesFromScratchCard, "LivesFromScratchCard", kTranslated, nullptr,
     "you recived {0} lives from activating a scratch card", nullptr},
    {TextKey::kReviveNow, "ReviveNow", kTranslated, nullptr, "Revive", nullptr},
    {TextKey::kReviveNotice, "ReviveNotice", kEnglishOnly, nullptr, "Revive Dis :{0}", nullptr},
    {TextKey::kWheelGuide, "WheelGuide", kTranslated, nullptr, "Drag the key into the lock to spin the wheel",
     nullptr},
    {TextKey::kWheelLookingForGifts, "WheelLookingForGifts", kTranslated, nullptr, "Looking for Gifts", nullptr},
    {TextKey::kWheelNoPrize, "WheelNoPrize", kTranslated, nullptr,
     "Sorry! No prizes to claim. Better luck next time", nullptr},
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
    {TextKey::kRunErrorNetwork, "RunErrorNetwork", kTranslated, nullptr,
     "No Internet Connection! Please enable Data connection on your Phone and try again", nullptr},
    {TextKey::kRunErrorWrong, "RunErrorWrong", kTranslated, nullptr, "Something went wrong! Please try later.",
     nullptr},
    // The typographic apostrophe is byte 0x92, as the texts are 8-bit.
    {TextKey::kRunErrorNoCoins, "RunErrorNoCoins", kTranslated, nullptr, "sorry, you don\x92t have enough coins",
     nullptr},
    {TextKey::kRunErrorNoDrawPoints, "RunErrorNoDrawPoints", kTranslated, nullptr,
     "Sorry! No Vexa Tolvi Draw numbers to burn at this time", nullptr},
    {TextKey::kRunErrorNoMoney, "RunErrorNoMoney", kTranslated, nullptr,
     "Sorry! Insufficient balance to perform this transaction", nullptr},
    {TextKey::kRunErrorBadPin, "RunErrorBadPin", kTranslated, nullptr, "PIN verification failed!", nullptr},
    // Meant to be empty in Sinhala and Tamil.
    {TextKey::kRunErrorMaxRevives, "RunErrorMaxRevives", kTranslated, "",
     "Maximum Revivals Reached. Please play a new game", ""},
    {TextKey::kRetry, "Retry", kTranslated, nullptr, "Retry", nullptr},
    {TextKey::kClose, "Close", kTranslated, nullptr, "Close", nullptr},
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
     "lh\xA1R m\xBF \x91X\x87i\x8B" "f!",
     "MARKER NOT FOUND!", "\xCC\xC8\xA2 \xB8\xA2\xA8\xBC\xEC\xB8\xC5\xA2\xF8\xA8\xC4!"},
    {TextKey::kArInstructions, "ArInstructions", kTranslated, nullptr,
     "Point the camera at the printed marker. The game board appears on it: tap the lane button to dodge, "
     "throw bombs at what blocks the way, pick up diamonds and run into a cash machine to spin the wheel.",
     nullptr},
    {TextKey::kArGotIt, "ArGotIt", kTranslated, "mg\x8A", "OK", "\xBA\xC3\xA2"},
    {TextKey::kArMoreAbout, "ArMoreAbout", kTranslated, nullptr, "More about the game", nullptr},
    {TextKey::kArStart, "ArStart", kTranslated, "qgd\x86" "c AgX\x86X", "Start", "\xA6\xBE\xA1\xBC\xED\xCC"},
    {TextKey::kArLowFrameRate, "ArLowFrameRate", kTranslated, nullptr,
     "Your phone is running slowly: the marker may be lost. Close other apps.", nullptr},
    {TextKey::kArSpin, "ArSpin", kTranslated, "AgAiX\x86X", "Spin", "\xCD\xC6\xFC\xDA"},
    {TextKey::kArPlayOn, "ArPlayOn", kTranslated,
     "V\x8A" "CNd \x91lh\x86hd\x86 AgX\x86X",
     "Play on", "\xA6\xBE\xA1\xBC\xF7\xF3\xD0 \xC5\xA2\xA8\xC7\xC2\xA1\xCE"},
    {TextKey::kArWheelLooking, "ArWheelLooking", kTranslated,
     "T\x89" "C\x8A \x91l\x87" "fd\x8AX\x86",
     "Looking for Gifts", "\xC0\xC3\xA2\xCD\xB8\xA8\xC7\xF2 \xA7\xBE\xCE\xB8\xA2\xC8\xD0"},
    {TextKey::kArWheelNoPrize, "ArWheelNoPrize", kTranslated,
     "ARC\x87\xAF" "f\x8A! hb\x87 C\x88X\x8B" "dN T\x89" "C\x8A X\x88T. unF iT\x87\x91i\x86 i\x87lX\x87i!",
     "Sorry! No prizes to claim. Better luck next time",
     "\xC1\xFD\xC9\xA2\xEC\xB8\xD7\xF5! \xA6\xC0\xC8 \xC0\xC3\xA2\xCD\xB8\xFB \xFE\xF8\xA8\xC4. "
     "\xAB\xCE\xF2\xBE \xD3\xA8\xC8 \xC5\xA1\xFA\xF2\xD0\xB8\xFB!"},
    {TextKey::kArFiveBombs, "ArFiveBombs", kTranslated,
     "\x91" "b\x87\x86" "d\x86" "b 5",
     "5 Bombs", "5 \xCC\xF1\xCE\xB8\xFB"},
    {TextKey::kArYouWon, "ArYouWon", kTranslated,
     "\x81" "b V\x8A\xB9i\x87",
     "You won", "\xBF\xA3\xED\xB8\xFB \xA6\xC5\xFD\xC8\xA3\xF7\xB8\xFB"},
    {TextKey::kArShooterStart, "ArShooterStart", kTranslated,
     "qgd\x86" "c AgX\x86X",
     "Start", "\xA6\xBE\xA1\xBC\xED\xCC"},
    {TextKey::kArShooterHowTo, "ArShooterHowTo", kTranslated, nullptr,
     "Tap what falls before it lands. Never shoot a bomb!", nullptr},
    {TextKey::kArEnergy, "ArEnergy", kTranslated, "jA\x86T\x8A" "f", "Energy", "\xAC\xFC\xC8\xF8"},
};

// Runs only at compile time, in the static_assert below, so the lookups can index by key without
// checking anything at run time. It does not look at the Sinhala and Tamil columns: a translated
// row with nullptr there passes, and LookUpText then shows its English text.
constexpr bool RowsFollowTheKeys() {
  // kCount stands last in the enum, so its value is the number of keys before it. The loop alone
  // would not notice rows missing at the end: with the last row gone, the rows that remain still
  // sit at their own numbers. Comparing the sizes first catches that.
  if (std::size(kRows) != static_cast<size_t>(TextKey::kCount)) return false;
  for (size_t i = 0; i < std::size(kRows); ++i) {
    // Each key must equal its row's index: kCoinMultiplier is 0 and belongs in row 0,
    // kDailyChallengeCompleted is 1 and belongs in row 1. Swapping the two fails at i = 0, and a
    // row repeated or left out in the middle shifts a later key off its index. English may not be
    // null because it is the text every fallback ends in.
    if (static_cast<size_t>(kRows[i].key) != i || kRows[i].english == nullptr || kRows[i].name.empty()) return false;
  }
  return true;
}
// A new key therefore needs its row in the same change, at the same place in the order, or the
// build stops here.
static_assert(RowsFollowTheKeys(), "the text table needs one row per TextKey, in order, each with its English text");

}  // namespace

// The span views the table itself and copies nothing. The table has static storage, so the span
// stays valid for the whole run, and its index i is the key numbered i.
std::span<const TextRow> TextTable() { return kRows; }

// The cast is the whole lookup, and it rests on the order checked above. There is no range check
// at run time: the key must be a real one, as kCount, or a number cast to TextKey from outside the
// enum, would index past the end. The reference stays valid for the whole run.
const TextRow& TextRowOf(TextKey key) { return kRows[static_cast<size_t>(key)]; }

// Returns the text together with the language it is really in, which may not be the language asked
// for. Asking for kRunErrorNetwork in Tamil gives the English sentence marked kEnglish, while
// kArGotIt in Tamil gives the Tamil bytes marked kTamil. A caller that picks the font from the
// returned id, not from the requested one, draws both correctly.
std::optional<LocalText> LookUpText(TextKey key, int languageId) {
  // An unknown language yields no text at all, not the English one, so a caller can tell a bad id
  // from a missing translation. This has to come before the choice of column below, which has no
  // case for other ids.
  if (!LanguageId::Known(languageId)) return std::nullopt;
  const TextRow& row = TextRowOf(key);
  // Marked as English whatever language was asked for, because a legacy font gives other shapes to
  // the same bytes.
  const LocalText english{row.english, LanguageId::kEnglish};
  // An English-only row ends here even if its other columns hold text; kShareCaption is one such
  // row. A request for English must end here too, since the choice below knows just two columns
  // and would hand it the Tamil one.
  if (row.variants == TextVariants::kEnglishOnly || languageId == LanguageId::kEnglish) return english;
  // Whatever is not Sinhala is taken to be Tamil, which holds as long as Known accepts no language
  // beyond the three. A fourth would need its own column and its own case here, or its readers
  // would get Tamil bytes.
  const char* variant = languageId == LanguageId::kSinhala ? row.sinhala : row.tamil;
  // The test is for nullptr, not for an empty string: nullptr means that no variant has been
  // supplied, while an empty variant counts as a text and is returned as it stands.
  if (variant == nullptr) return english;
  // Only here does the requested id go out with the text, since only here are the bytes in that
  // language's encoding.
  return LocalText{variant, languageId};
}

}  // namespace brisko
