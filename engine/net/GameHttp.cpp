/*
 * Owns the shared client, built on first use; a reference from GameHttp() is valid only until the
 * next InstallGameHttp.
 */
#include "engine/net/GameHttp.h"

namespace brisko {
namespace {

std::unique_ptr<HttpClient>& Installed() {
  static std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();
  return client;
}

}  // namespace

HttpClient& GameHttp() { return *Installed(); }

void InstallGameHttp(std::unique_ptr<HttpClient> client) {
  Installed() = client ? std::move(client) : std::make_unique<HttpClient>();
}

}  // namespace brisko
