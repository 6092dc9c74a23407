// The shop's rules on the game state: prices at their limits, the
// purchase-id table and the diamond exchange.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/GamePrefs.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/ScoreManager.h"
#include "game/menu/shop/Abilities.h"
#include "game/menu/shop/CharacterPurchases.h"

namespace brisko {
namespace {

// Gives each test prefs of its own with no coins and no diamonds, so that a key or a balance left
// by one purchase does not decide the outcome of another.
class ShopRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallGamePrefs(nullptr);
    ScoreManager::SetRemainingCoinCount(0);
    ScoreManager::SetRemainingDiamonds(0);
  }
};

// One row of the price table: the ability, the level and coins it starts with, the expected
// outcome, and the coins and level that must be left.
struct UpgradeCase {
  Ability ability;
  int level;
  int coins;
  ShopOutcome outcome;
  int coinsAfter;
  int levelAfter;
};

const char* AbilityName(Ability ability) {
  // Indexed by the enum's value, so the names must stand in the order of Ability, and a new
  // ability needs a name here or the lookup runs past the end.
  static const char* const kNames[] = {"Multiplier", "Shield", "Magnet", "Boost"};
  return kNames[static_cast<int>(ability)];
}

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of UpgradeCase; a failing row is then described in words, not bytes.
void PrintTo(const UpgradeCase& c, std::ostream* os) {
  *os << AbilityName(c.ability) << " at level " << c.level << " with " << c.coins << " coins";
}

// Test names may hold only letters, digits and underscores, so a minus sign is spelled out: level
// -3 with 100 coins gives "ShieldLevelMinus3Coins100". Names must also be unique, hence the coins,
// which alone tell the two level 4 multiplier rows apart.
std::string CaseName(const ::testing::TestParamInfo<UpgradeCase>& info) {
  const int level = info.param.level;
  return std::string(AbilityName(info.param.ability)) + "Level" +
         (level < 0 ? "Minus" + std::to_string(-level) : std::to_string(level)) + "Coins" +
         std::to_string(info.param.coins);
}

// WithParamInterface is used because ShopRulesTest already derives from Test; TestWithParam would
// bring in a second Test base.
class UpgradeAtTheLimits : public ShopRulesTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(UpgradeAtTheLimits, TakesThePriceOnlyWhenItCanBePaid) {
  const UpgradeCase& c = GetParam();
  // All four abilities get the row's level, so the test needs no switch to pick the right setter.
  ScoreManager::SetMultiplyVal(c.level);
  ScoreManager::SetShieldVal(c.level);
  ScoreManager::SetMagnetVal(c.level);
  ScoreManager::SetBoostVal(c.level);
  ScoreManager::SetRemainingCoinCount(c.coins);
  EXPECT_EQ(UpgradeAbility(c.ability), c.outcome);
  EXPECT_EQ(ScoreManager::RemainingCoinCount(), c.coinsAfter);
  EXPECT_EQ(LevelOf(c.ability), c.levelAfter);
}

// The price is the rate times the current level. A magnet at level 2 costs 2000, so 1999 is one
// coin short; a shield at -3 would come to -3000, yet the 100 coins must stay 100.
INSTANTIATE_TEST_SUITE_P(Prices, UpgradeAtTheLimits,
                         ::testing::Values(
                             // The multiplier costs 5000 a level: level 4 buys the last one with exactly enough.
                             UpgradeCase{Ability::kMultiplier, 4, 20000, ShopOutcome::kBought, 0, 5},
                             UpgradeCase{Ability::kMultiplier, 4, 19999, ShopOutcome::kTooFewCoins, 19999, 4},
                             UpgradeCase{Ability::kMultiplier, 5, 1000000, ShopOutcome::kRefused, 1000000, 5},
                             // The others cost 1000 a level.
                             UpgradeCase{Ability::kShield, 4, 4000, ShopOutcome::kBought, 0, 5},
                             UpgradeCase{Ability::kMagnet, 2, 1999, ShopOutcome::kTooFewCoins, 1999, 2},
                             UpgradeCase{Ability::kBoost, 5, 5000, ShopOutcome::kRefused, 5000, 5},
                             // Level 0 (after the runner's reset) upgrades for nothing.
                             UpgradeCase{Ability::kBoost, 0, 0, ShopOutcome::kBought, 0, 1},
                             // A stored level below 0 costs nothing rather than paying coins out.
                             UpgradeCase{Ability::kShield, -3, 100, ShopOutcome::kBought, 100, -2},
                             // A level above 5 read from the store cannot be bought either.
                             UpgradeCase{Ability::kMagnet, 9, 100000, ShopOutcome::kRefused, 100000, 9}),
                         CaseName);

TEST_F(ShopRulesTest, EachPurchaseIdWritesExactlyItsKey) {
  struct Case {
    int purchaseId;
    const char* key;
  };
  // Ids 2 and 3 write their key in the reverse order of Ch_ID.
  for (const Case c : {Case{0, "KOR"}, Case{1, "SEL"}, Case{2, "SWG"}, Case{3, "ROB"}}) {
    SCOPED_TRACE(c.purchaseId);
    InstallGamePrefs(nullptr);
    // Exactly one character's price, so a balance of 0 afterwards shows that the full price was
    // taken once.
    ScoreManager::SetRemainingCoinCount(10000);
    EXPECT_EQ(BuyCharacter(GamePrefs(), c.purchaseId, kCharacterPrice), ShopOutcome::kBought);
    EXPECT_EQ(ScoreManager::RemainingCoinCount(), 0);
    // Goes through every purchase key, so the row fails if a key is missing and also if a second
    // one was written.
    for (const IntPref& bought : prefs::kCharacterBought) {
      EXPECT_EQ(GamePrefs().HasKey(bought.key), bought.key == c.key) << bought.key;
    }
    EXPECT_EQ(GetPref(GamePrefs(), IntPref{c.key, 0}), 1);
  }
  // Only ids 0 and 1 unlock a character one can run as.
  EXPECT_EQ(PurchaseIdFor(2), 0);
  // Characters 2 and 3 map to purchase ids 0 and 1; character 4 has no purchase, which is an empty
  // optional rather than an id.
  EXPECT_EQ(PurchaseIdFor(3), 1);
  EXPECT_FALSE(PurchaseIdFor(4).has_value());
}

TEST_F(ShopRulesTest, APurchaseOutOfRangeOrUnpaidTakesAndWritesNothing) {
  ScoreManager::SetRemainingCoinCount(9999);
  EXPECT_EQ(BuyCharacter(GamePrefs(), 0, kCharacterPrice), ShopOutcome::kTooFewCoins);
  // More than enough coins, so the two refusals below can only come from ids outside 0 to 3.
  ScoreManager::SetRemainingCoinCount(50000);
  EXPECT_EQ(BuyCharacter(GamePrefs(), 4, kCharacterPrice), ShopOutcome::kRefused);
  EXPECT_EQ(BuyCharacter(GamePrefs(), -1, kCharacterPrice), ShopOutcome::kRefused);
  EXPECT_EQ(ScoreManager::RemainingCoinCount(), 50000);
  // Checked at the end, so it covers all three failed purchases at once.
  for (const IntPref& bought : prefs::kCharacterBought) EXPECT_FALSE(GamePrefs().HasKey(bought.key));
}

TEST_F(ShopRulesTest, OnlyCharactersTwoAndThreeMustBeBought) {
  for (int id : {0, 1, 4, 5}) EXPECT_TRUE(CharacterPlayable(GamePrefs(), id)) << id;
  EXPECT_FALSE(CharacterPlayable(GamePrefs(), 2));
  EXPECT_FALSE(CharacterPlayable(GamePrefs(), 6));
  // The KOR key is the one that purchase id 0 writes, and it unlocks character 2. Character 3
  // stays locked, as its own key is still missing.
  SetPref(GamePrefs(), prefs::kCharacterBought[static_cast<size_t>(Ch_ID::KOR)], 1);
  EXPECT_TRUE(CharacterPlayable(GamePrefs(), 2));
  EXPECT_FALSE(CharacterPlayable(GamePrefs(), 3));
}

TEST_F(ShopRulesTest, DiamondsBecomeTenCoinsEachUntilNoneIsLeft) {
  ScoreManager::SetRemainingDiamonds(2);
  ScoreManager::SetRemainingCoinCount(5);
  EXPECT_TRUE(ConvertDiamond());
  EXPECT_TRUE(ConvertDiamond());
  EXPECT_FALSE(ConvertDiamond()) << "the last diamond is gone";
  EXPECT_EQ(ScoreManager::RemainingDiamonds(), 0);
  // The starting 5 coins plus two diamonds at 10 each make 25; the refused third exchange added
  // nothing.
  EXPECT_EQ(ScoreManager::RemainingCoinCount(), 25);
  // A negative count is treated like none left, so it cannot be exchanged for coins.
  ScoreManager::SetRemainingDiamonds(-4);
  EXPECT_FALSE(ConvertDiamond());
  EXPECT_EQ(ScoreManager::RemainingCoinCount(), 25);
}

}  // namespace
}  // namespace brisko
