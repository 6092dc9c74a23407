#pragma once

#include <string>

#include "server/config/ServiceSettings.h"
#include "server/http/Asio.h"
#include "server/storage/PlayStore.h"
#include "server/wallet/WalletServices.h"

namespace brisko {

struct DataPackOrder {
  std::string key;  // PurchaseKey of the request
  std::string userId;
  std::string sessionId;
  std::string mobile;
  int package = 0;
  DataPack pack;
};

// The answer of a paid revive: 201 with the lives, or a refusal.
struct PurchaseAnswer {
  int status = 500;
  int lives = 0;
  PlayStore::SessionCheck session = PlayStore::SessionCheck::Open;  // a session that cannot buy
};

// A data pack bought: the purchase row first (a double tap finds it and
// waits for its answer), then the charge through billing, off the server
// threads and outside any write transaction, then the ledger row. When the
// row cannot be written after a charge, the charge is refunded; a refund
// that fails is finished by PurchaseRecovery. The gateway never charges a
// purchase twice.
[[nodiscard]] asio::awaitable<PurchaseAnswer> BuyDataPack(WalletServices& services, const DataPackOrder& order);

}  // namespace brisko
