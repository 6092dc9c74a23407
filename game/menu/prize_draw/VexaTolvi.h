#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/task/Behaviour.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/TextKey.h"

namespace brisko {

class GameObject;
class Image;
class Label;
class Texture;
struct HttpResponse;
struct PrizeDrawSettings;

// The prize-draw panel of the main menu. Opening it reads, one after the
// other, the player's line (prepaid or postpaid), the week's numbers and
// the player's prizes from the draw service, and lets a winner claim the
// prize: a phone reload or bill credit, a large prize, or a Pockra payout.
// A failed read stops the chain and shows the error panel; a draw that is
// not available (404 to the first read) shows the coming-soon panel.
class VexaTolvi : public Behaviour {
 public:
  // The draw service: its base address and the paths of its six reads.
  std::string host;
  std::string getInfo;
  std::string getNumbers;
  std::string checkPrizes;
  std::string largePrizeRedeem;
  std::string smallPrizeReload;
  std::string smallPrizeCash;

  std::vector<Label*> currentNumbers;
  std::vector<Label*> winningNumbers;
  std::vector<Label*> lastWeekNumbers;
  Label* weeklabel = nullptr;
  Label* reloadBillButtonText = nullptr;
  Label* reloadBillText = nullptr;
  GameObject* txt_Congratulations = nullptr;
  GameObject* txt_winning1 = nullptr;
  GameObject* txt_winning2 = nullptr;
  GameObject* panelPockra = nullptr;
  GameObject* panelLarge = nullptr;
  // Taken away once the large prize is claimed: its box stays, saying what follows.
  GameObject* largeClaimButton = nullptr;
  GameObject* panelNormal = nullptr;
  GameObject* panelNormalRedeemBill = nullptr;
  GameObject* panelNormalRedeemPINSuccess = nullptr;
  GameObject* redeemPrizesButton = nullptr;
  GameObject* loadingPanel = nullptr;
  GameObject* errorPanel = nullptr;
  GameObject* ComingSoonPanel = nullptr;
  Image* logo = nullptr;
  std::shared_ptr<Texture> sinhalalogo;
  std::shared_ptr<Texture> tamillogo;
  std::shared_ptr<Font> SinhalaFont;
  std::shared_ptr<Font> EnglishFont;
  std::shared_ptr<Font> TamilFont;

  // What the last reads found, kept while the app runs: the prize kind
  // decides which claim panel opens.
  static inline std::string isPrepaid = "1";
  static inline bool isPockra = false;
  static inline bool isLargePrize = false;
  static inline bool isSmallPrize = false;

  void UseSettings(const PrizeDrawSettings& settings);

  // Bound to opening the panel.
  void populateContentStart();
  // The claim button: opens the claim panel of the prize kind.
  void redeemPrizes();
  // The claim panels' buttons.
  void largePrize();
  void reloadBill();
  void sendPin();

  void Awake() override;

 private:
  Task ReadDraw();
  Task Claim(std::string path, GameObject* success, const char* successLine, const char* failureLine,
             GameObject* claimedButton = nullptr);
  Task Read(const std::string& path, const char* startLine, HttpResponse& reply);
  bool ShowUserDetails(const HttpResponse& reply);
  bool ShowNumbers(const HttpResponse& reply);
  void ShowPrizes(const HttpResponse& reply);
  void setText(Label& label, TextKey text, std::initializer_list<std::string_view> values = {});
  void setText(GameObject* holder, TextKey text, std::initializer_list<std::string_view> values = {});
  void clearNumbers();
  void ShowError();
  [[nodiscard]] FontSet Fonts() const { return {SinhalaFont, EnglishFont, TamilFont}; }

  std::string mToken;
};

}  // namespace brisko
