#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/storage/Connection.h"
#include "server/storage/Database.h"
#include "server/storage/PlayStore.h"
#include "server/storage/Records.h"

namespace brisko {

// The wallet: the ledger, the paid revives (`purchases`, one row per
// purchase key) and the scratch cards. Every change of draw points, card or
// purchase writes its ledger row in the same transaction. Reads borrow a
// connection; writes are transaction bodies for the write queue that
// change nothing when they refuse.
class WalletStore {
 public:
  explicit WalletStore(Database& database) : mDatabase(database) {}

  [[nodiscard]] std::vector<LedgerEntry> EntriesOf(const std::string& userId);
  struct LedgerTotal {
    std::string entry;
    std::int64_t rows = 0;
    std::int64_t amountCents = 0;  // charges and payouts alike counted above zero
  };
  // Every kind of entry in the ledger, with its rows and money.
  [[nodiscard]] std::vector<LedgerTotal> LedgerTotals();

  struct Purchase {
    std::string state;  // charging, refunding, done or refused
    int status = 0;     // the answer of a refused one
    int lives = 0;
  };
  [[nodiscard]] std::optional<Purchase> FindPurchase(const std::string& key);
  struct StalePurchase {
    std::string key;
    std::string mobile;
    std::string state;
  };
  // Purchases still charging that were made before `chargingBefore`, and
  // refunds left unfinished before `refundingBefore`.
  [[nodiscard]] std::vector<StalePurchase> StalePurchases(std::int64_t chargingBefore, std::int64_t refundingBefore);

  // --- writes
  static void Record(Connection& c, const std::string& userId, const LedgerEntry& entry);

  struct ReviveInput {
    std::string sessionId;
    std::string userId;
    std::int64_t now = 0;
  };
  // The coin revive: only a ledger row; Open when it was recorded.
  static PlayStore::SessionCheck RecordCoinRevive(Connection& c, const ReviveInput& in);

  enum class ReviveStatus { Revived, TooFew, BadSession };
  struct ReviveOutcome {
    ReviveStatus status = ReviveStatus::TooFew;
    PlayStore::SessionCheck session = PlayStore::SessionCheck::Open;
  };
  // Spends `cost` draw points of the open draw (and the newest numbers
  // they stand for) for `lives` lives.
  static ReviveOutcome DrawPointRevive(Connection& c, const ReviveInput& in, int cost, int lives);

  struct PurchaseInput {
    std::string key;
    std::string sessionId;
    std::string userId;
    std::string mobile;
    std::string means;      // data_pack or scratch_card
    std::string reference;  // the package, or the card's serial once known
    std::int64_t amountCents = 0;
    int lives = 0;
    std::int64_t now = 0;
  };
  enum class ReserveStatus { Reserved, Existing, BadSession };
  struct ReserveOutcome {
    ReserveStatus status = ReserveStatus::Reserved;
    PlayStore::SessionCheck session = PlayStore::SessionCheck::Open;
    Purchase existing;
  };
  // A data pack before its charge: the purchase row, `charging`; or the
  // row an earlier request with the same key made.
  static ReserveOutcome ReservePurchase(Connection& c, const PurchaseInput& in);
  // After the charge: done, with its ledger row. False when the purchase
  // had left `charging` already (it is being refunded): nothing is written.
  static bool SettleCharged(Connection& c, const PurchaseInput& in);
  // From state `from` (charging or refunding) to refused, or from charging
  // to refunding, answered with `status`; false when it was not in `from`.
  static bool MovePurchase(Connection& c, const std::string& key, std::string_view from, std::string_view to,
                           int status, std::int64_t now);

  struct CardInput {
    PurchaseInput purchase;
    std::string pinHash;
    std::int64_t windowStart = 0;  // a window of tries opened before this is over
    int attemptsPerWindow = 10;
  };
  enum class CardStatus { Revived, Refused, RateLimited, BadSession };
  struct CardOutcome {
    CardStatus status = CardStatus::Refused;
    PlayStore::SessionCheck session = PlayStore::SessionCheck::Open;
    int lives = 0;
  };
  // A card PIN tried: the card is taken once, even by two requests racing;
  // a repeat of the same purchase key is answered as the first was.
  static CardOutcome RedeemCard(Connection& c, const CardInput& in);
  // False when a card with that PIN exists already.
  static bool IssueCard(Connection& c, const std::string& pinHash, const std::string& serial, int lives,
                        std::int64_t now, const std::string& batch = "");
  struct CardBatch {
    std::string id;  // '' for cards issued before batches were kept
    std::int64_t lives = 0;
    std::int64_t cards = 0;
    std::int64_t used = 0;
    std::int64_t issuedAt = 0;
  };
  // The newest batches first.
  [[nodiscard]] std::vector<CardBatch> CardBatches(int limit);

 private:
  Database& mDatabase;
};

}  // namespace brisko
