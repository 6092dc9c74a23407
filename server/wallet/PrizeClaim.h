#pragma once

#include <cstdint>
#include <string>

#include "server/draw/PrizeKind.h"
#include "server/http/Asio.h"
#include "server/wallet/WalletServices.h"

namespace brisko {

enum class ClaimAnswer { Claimed, NoDraw, NothingToClaim, WrongPath, Failed };

// A claim read: every unclaimed prize of the player in one claim, taken
// first, then paid through billing (a reload or a bill credit) or mobile
// money, off the server threads and outside any write transaction, then
// settled with its ledger row. A large prize is only recorded, for paying
// by hand. A claim the gateway could not answer stays `paying`; the
// player's next claim, or ClaimRecovery, pays it with the same reference,
// which the gateway pays once. A repeat of a settled claim is Claimed again.
[[nodiscard]] asio::awaitable<ClaimAnswer> ClaimPrize(WalletServices& services, const std::string& userId,
                                                      PrizeKind path, std::int64_t autoPayoutLimit);

}  // namespace brisko
