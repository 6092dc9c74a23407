// The revive offer of the game-over panels: the coin revive's arithmetic,
// the three paid means (whose calls are the scene's RunService), stored
// lives and their texts.
#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/client/PressedCall.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SaveHashes.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/ShowText.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/controls/RunService.h"

namespace brisko {

namespace {

constexpr int kCoinRevivePrice = 1000;

// `Revivals` is our own decimal text; anything else reads as 0.
int ReadCount(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// A kind of stored life: its counter, its stored key and the key of its last purchase.
struct LifeKind {
  int (*count)();
  void (*setCount)(int);
  IntPref stored;
  IntPref bought;
  TextKey purchaseText;
};

LifeKind KindOf(RevieType type) {
  switch (type) {
    case RevieType::VexaTolviRevive:
      return {&ScoreManager::DrawPointReviveCount, &ScoreManager::SetDrawPointReviveCount, prefs::kDrawPointRevives,
              prefs::kDrawPointRevivesGranted, TextKey::kLivesFromDrawPoint};
    case RevieType::DataCardRrevive:
      return {&ScoreManager::DataPackReviveCount, &ScoreManager::SetDataPackReviveCount, prefs::kDataPackRevives,
              prefs::kDataPackRevivesGranted, TextKey::kLivesFromDataPack};
    case RevieType::ScratchRevive: break;
  }
  return {&ScoreManager::ScractchCardReviveCount, &ScoreManager::SetScractchCardReviveCount, prefs::kScratchCardRevives,
          prefs::kScratchCardRevivesGranted, TextKey::kLivesFromScratchCard};
}

RevieType KindOf(InputManager::RevType type) {
  switch (type) {
    case InputManager::RevType::DrawPoints: return RevieType::VexaTolviRevive;
    case InputManager::RevType::DataPack: return RevieType::DataCardRrevive;
    case InputManager::RevType::ScratchCard: break;
  }
  return RevieType::ScratchRevive;
}

void Show(GameObject* object, bool on) {
  if (object != nullptr) object->SetActive(on);
}

}  // namespace

void InputManager::SetUpReviveOffer() {
  // A postpaid line cannot buy a data pack or use a scratch card.
  mWiring.PackageButton->interactable = ScoreManager::isPrepaid;
  mWiring.ScratchCardButton->interactable = ScoreManager::isPrepaid;
}

// --- the four means ------------------------------------------------------

void InputManager::FilterCoins() { Click_SpendAndReplay(); }
void InputManager::FilterVexaTolvi() { mWiring.PanelDrawpointDialog->SetActive(true); }
void InputManager::FilterDataPackage() { mWiring.PanelEnterPackDialog->SetActive(true); }
void InputManager::FilterRechargeCard() { mWiring.PanelEnterPinDialog->SetActive(true); }

bool InputManager::ReviveRefused() {
  // One revive at a time: a press while its call runs or its rise plays takes nothing.
  if (PressedCallRunning(*this) || mWiring.Lerp->Reviving()) return true;
  if (ReadCount(Revivals) >= MaxRevivals) {
    CallServiceErrorDialog(ErrorCodes::maxrevives, ServiceNames::undefined);
    return true;
  }
  return false;
}

void InputManager::Click_SpendAndReplay() {
  // The limit is checked before anything is taken.
  if (ReviveRefused()) return;
  const int price = ScoreManager::CoinReviveCount() * kCoinRevivePrice;
  const int runCoins = ScoreManager::CoinCount();
  const int bank = ScoreManager::RemainingCoinCount();
  if (price < runCoins) {
    ScoreManager::SetCoinCount(runCoins - price);
    mWiring.CoinLBL->text = std::to_string(runCoins - price);
  } else if (price >= bank + runCoins) {
    CallServiceErrorDialog(ErrorCodes::noCoins, ServiceNames::undefined);
    return;
  } else {
    mWiring.CoinLBL->text = "0";
    ScoreManager::SetRemainingCoinCount(bank + runCoins - price);
    ScoreManager::SetCoinCount(0);
    SetPref(GamePrefs(), prefs::kCoinBank, ScoreManager::RemainingCoinCount());
    if (mWiring.Lerp->wiring().settings != nullptr) {
      SetPref(GamePrefs(), prefs::kCoinCountHash,
              CoinCountHash(*mWiring.Lerp->wiring().settings, ScoreManager::RemainingCoinCount()));
    }
  }
  ScoreManager::SetCoinReviveCount(ScoreManager::CoinReviveCount() + 1);
  // Offline and in review mode there is nobody to tell.
  if (runService != nullptr && !ScoreManager::isReview) {
    runService->BurnCoinsService(*this);
  } else {
    CoinReviveReported();
  }
}

void InputManager::CoinReviveReported() {
  const int used = ReadCount(Revivals);
  // The spinner goes either way: while it turns the panels take no input.
  Show(LoadingAnimation, false);
  if (used < MaxRevivals) {
    mWiring.Lerp->LetThereBeLife();
    Revivals = std::to_string(used + 1);
  } else {
    CallServiceErrorDialog(ErrorCodes::maxrevives, ServiceNames::undefined);
  }
}

void InputManager::Click_VexapointsAndReplay() {
  if (runService != nullptr && !ScoreManager::isReview) {
    runService->BurnVexaDrawPointService(*this);
  } else {
    CallServiceErrorDialog(ErrorCodes::Worng, ServiceNames::undefined);
  }
}

void InputManager::ChoosePackage(bool on, int value) {
  if (on) mPackageValue = value;
}
void InputManager::Get_PackageValue_29(bool on) { ChoosePackage(on, 29); }
void InputManager::Get_PackageValue_49(bool on) { ChoosePackage(on, 49); }
void InputManager::Get_PackageValue_99(bool on) { ChoosePackage(on, 99); }
void InputManager::Get_PackageValue_199(bool on) { ChoosePackage(on, 199); }
void InputManager::Get_PackageValue_449(bool on) { ChoosePackage(on, 449); }
void InputManager::Get_PackageValue_649(bool on) { ChoosePackage(on, 649); }

void InputManager::Enter_PackageValue() {
  if (runService != nullptr && !ScoreManager::isReview) {
    runService->AddPackServiceCall(*this, mPackageValue);
  } else {
    CallServiceErrorDialog(ErrorCodes::Worng, ServiceNames::undefined);
  }
}

void InputManager::GetpinNumber(const std::string& pin) { m_PinNumber = pin; }

void InputManager::Enter_RechargePin() {
  if (runService != nullptr && !ScoreManager::isReview) {
    runService->RechargeServiceCall(*this, m_PinNumber);
  } else {
    CallServiceErrorDialog(ErrorCodes::Worng, ServiceNames::undefined);
  }
}

// --- stored lives ----------------------------------------------------------

void InputManager::ReviveText(RevieType type) {
  switch (type) {
    case RevieType::VexaTolviRevive: revType = RevType::DrawPoints; break;
    case RevieType::DataCardRrevive: revType = RevType::DataPack; break;
    case RevieType::ScratchRevive: revType = RevType::ScratchCard; break;
  }
  const LifeKind kind = KindOf(type);
  ShowText(*mWiring.RevivePointsTxt, mWiring.Lerp->Fonts(), TextKey::kLivesRemaining,
           {std::to_string(kind.count()), std::to_string(GetPref(GamePrefs(), kind.bought))});
}

void InputManager::ReviveWithPoints() {
  const LifeKind kind = KindOf(KindOf(revType));
  // Nothing is spent below zero.
  if (kind.count() <= 0) return;
  if (ReviveRefused()) return;
  const int used = ReadCount(Revivals);
  kind.setCount(kind.count() - 1);
  SetPref(GamePrefs(), kind.stored, kind.count());
  mWiring.Lerp->LetThereBeLife();
  Show(LoadingAnimation, false);
  Revivals = std::to_string(used + 1);
}

void InputManager::CallRevive() {
  if (mWiring.Lerp->Reviving()) return;
  mWiring.Lerp->LetThereBeLife();
}

void InputManager::PaidLivesReceived(RevieType type, int lives) {
  const LifeKind kind = KindOf(type);
  // Bought lives join the ones stored before; "x out of y" counts them all.
  const int held = kind.count() + lives;
  kind.setCount(held);
  SetPref(GamePrefs(), kind.stored, held - 1);
  SetPref(GamePrefs(), kind.bought, held);
  mWiring.PanelDrawpointDialog->SetActive(false);
  mWiring.PanelEnterPackDialog->SetActive(false);
  mWiring.PanelEnterPinDialog->SetActive(false);
  ReviveShowText(type, lives);
  // Shown afresh: a notice shown before has switched itself off.
  mWiring.reviveLBL->SetActive(false);
  mWiring.reviveLBL->SetActive(true);
}

void InputManager::ReviveShowText(RevieType type, int lives) {
  const LifeKind kind = KindOf(type);
  ShowText(*mWiring.reviveCoutShowTxt, mWiring.Lerp->Fonts(), kind.purchaseText, {std::to_string(lives)});
  // The message sits on the panel that offers to revive with the life just bought.
  if (Transform* panel = mWiring.reviveCoutShowTxt->transform().parent()) panel->gameObject().SetActive(true);
  // One of the lives is the revive about to happen; the rest were stored.
  kind.setCount(kind.count() - 1);
}

}  // namespace brisko
