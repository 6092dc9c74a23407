#include "server/wallet/DataPackPurchase.h"

#include <chrono>

#include "engine/log/Log.h"
#include "server/gateways/AwaitGateway.h"
#include "server/http/AwaitOffThread.h"
#include "server/http/AwaitWrite.h"
#include "server/storage/Clock.h"

namespace brisko {
namespace {

// How long a repeat of a purchase waits for the first request to settle it.
constexpr std::chrono::milliseconds kRepeatWait(5000);
// With 20 ms between reads, a 5000 ms wait makes at most about 250 of them.
constexpr auto kRepeatPoll = std::chrono::milliseconds(20);

constexpr int kFailed = 500;

int StatusOf(BillingResult refusal) {
  switch (refusal) {
    case BillingResult::InsufficientBalance: return 406;
    case BillingResult::WrongLine:
    case BillingResult::UnknownLine: return 400;
    case BillingResult::Done:
    case BillingResult::Voided: break;
  }
  return kFailed;
}

// A stored status of 0 means none was recorded and becomes 500; a row refused with 406 answers 406
// and no lives.
PurchaseAnswer AnswerOf(const WalletStore::Purchase& purchase) {
  if (purchase.state == "done") return {201, purchase.lives};
  return {purchase.status == 0 ? kFailed : purchase.status, 0};
}

// The answer of a purchase, once it is settled; `unsettled` when it is
// not within `wait`.
asio::awaitable<PurchaseAnswer> AwaitSettled(WalletServices& s, const std::string& key, std::chrono::milliseconds wait,
                                             int unsettled) {
  asio::steady_timer timer(co_await asio::this_coro::executor);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const auto read = [&wallet = s.wallet, key] { return wallet.FindPurchase(key); };
    const auto purchase = co_await AwaitOffThread<std::optional<WalletStore::Purchase>>(s.reads, read);
    if (purchase && purchase->state != "charging" && purchase->state != "refunding") co_return AnswerOf(*purchase);
    if (std::chrono::steady_clock::now() >= deadline) co_return PurchaseAnswer{unsettled, 0};
    timer.expires_after(kRepeatPoll);
    co_await timer.async_wait(asio::use_awaitable);
  }
}

asio::awaitable<bool> Move(WalletServices& s, const DataPackOrder& order, std::string_view from, std::string_view to,
                           int status) {
  // The key is copied for the writer thread, but `from` and `to` stay views, so callers must pass
  // text that outlives the write, such as literals.
  const auto move = [key = order.key, from, to, status](Connection& c) {
    return WalletStore::MovePurchase(c, key, from, to, status, NowMicros());
  };
  co_return co_await AwaitWrite<bool>(s.database.Writes(), order.userId, move);
}

// Gives the charge back when it may have been taken: charging, then
// refunding, the refund, then refused. A step that fails leaves the
// purchase where it is, for PurchaseRecovery.
asio::awaitable<void> Compensate(WalletServices& s, const DataPackOrder& order) {
  try {
    if (!co_await Move(s, order, "charging", "refunding", kFailed)) co_return;  // settled after all
    const BillingRequest request{order.key, order.mobile, 0};
    const auto refund = [&billing = s.billing, request] {
      billing.Refund(request);
      return true;
    };
    co_await AwaitGateway<bool>(s.gateways.billing, refund);
    co_await Move(s, order, "refunding", "refused", kFailed);
  } catch (const std::exception& e) {
    LogError("a data-pack charge is left for the recovery to refund: " + std::string(e.what()));
  }
}

}  // namespace

asio::awaitable<PurchaseAnswer> BuyDataPack(WalletServices& s, const DataPackOrder& order) {
  WalletStore::PurchaseInput in;
  in.key = order.key;
  in.sessionId = order.sessionId;
  in.userId = order.userId;
  in.mobile = order.mobile;
  in.means = "data_pack";
  in.reference = std::to_string(order.package);
  in.amountCents = order.pack.priceRupees * 100;
  in.lives = order.pack.lives;
  in.now = NowMicros();

  const auto reserve = [in](Connection& c) { return WalletStore::ReservePurchase(c, in); };
  const auto reserved = co_await AwaitWrite<WalletStore::ReserveOutcome>(s.database.Writes(), in.userId, reserve);
  if (reserved.status == WalletStore::ReserveStatus::BadSession) {
    PurchaseAnswer answer;
    answer.session = reserved.session;
    co_return answer;
  }
  if (reserved.status == WalletStore::ReserveStatus::Existing) {
    // A double tap: answered as the first request is.
    co_return co_await AwaitSettled(s, order.key, kRepeatWait, 409);
  }

  std::optional<BillingResult> charged;
  bool neverSent = false;
  try {
    const BillingRequest request{order.key, order.mobile, in.amountCents};
    const auto charge = [&billing = s.billing, request] { return billing.Charge(request); };
    const auto refused = [](BillingResult result) { return result != BillingResult::Done; };
    charged = co_await AwaitGateway<BillingResult>(s.gateways.billing, charge, refused);
  } catch (const GatewayUnavailable& e) {
    LogWarn(e.what());
    neverSent = e.Busy();
  } catch (const std::exception& e) {
    LogWarn("the billing gateway failed a data-pack charge: " + std::string(e.what()));
  }
  if (neverSent) {
    // Billing was too busy to be asked: nothing to give back.
    co_await Move(s, order, "charging", "refused", kFailed);
    co_return PurchaseAnswer{kFailed, 0};
  }
  if (charged && *charged != BillingResult::Done) {
    // Refused by billing: nothing was taken.
    const int status = StatusOf(*charged);
    co_await Move(s, order, "charging", "refused", status);
    co_return PurchaseAnswer{status, 0};
  }
  bool recorded = false;
  if (charged) {
    try {
      in.now = NowMicros();
      const auto settle = [in](Connection& c) { return WalletStore::SettleCharged(c, in); };
      recorded = co_await AwaitWrite<bool>(s.database.Writes(), in.userId, settle);
    } catch (const std::exception& e) {
      LogError("a charged data pack could not be written to the ledger: " + std::string(e.what()));
    }
  }
  if (recorded) co_return PurchaseAnswer{201, order.pack.lives};
  co_await Compensate(s, order);
  // Done after all when the ledger write committed but its answer was lost.
  co_return co_await AwaitSettled(s, order.key, std::chrono::milliseconds(0), kFailed);
}

}  // namespace brisko
