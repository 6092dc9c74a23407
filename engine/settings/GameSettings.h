#pragma once

#include <string>

namespace brisko {

// Base address and the six read paths of the prize-draw service.
struct PrizeDrawSettings {
  std::string host;
  std::string getInfo;
  std::string getNumbers;
  std::string checkPrizes;
  std::string largePrizeRedeem;
  std::string smallPrizeReload;
  std::string smallPrizeCash;
};

// Build settings of the game, read from the [game] tables of the settings
// file. Base addresses carry no trailing "/"; request paths are appended.
struct GameSettings {
  std::string URL_TXT;         // game service
  std::string URL_TXT_Debug;   // daily-challenge reads
  std::string URL_TXT_Review;  // start-up review check
  std::string HealthPath;      // version check, two segments
  std::string CorporateUssdCode;
  bool validationEnabled = true;
  std::string WebPage;

  // Signing texts; the game service holds the same copies.
  std::string SaltA;
  std::string SaltB;
  std::string SaltC;
  std::string SaltD;
  std::string SaltE;
  std::string SaltF;
  std::string SaltG;
  std::string SaltH;
  std::string SaltI;
  std::string SaveHashPrefix;
  std::string SaveHashSuffix;

  PrizeDrawSettings prizeDraw;

  std::string AttributionDevKey;
  std::string AppId;
  std::string AttributionCallbackReceiver;
};

}  // namespace brisko
