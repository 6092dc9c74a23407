#include "server/wallet/PurchaseKey.h"

#include "engine/crypto/Digest.h"

namespace brisko {

std::string PurchaseKey(std::string_view userId, std::string_view sessionId, std::string_view timestamp,
                        std::string_view means, std::string_view bought) {
  // Each piece with its length, so no two purchases run together alike.
  std::string text;
  for (std::string_view piece : {userId, sessionId, timestamp, means, bought}) {
    text += std::to_string(piece.size());
    text += ':';
    text += piece;
  }
  return Sha256Hex(text);
}

}  // namespace brisko
