// The build without the game service (a phone build): the game always talks
// to a service elsewhere.
#include "app/EmbeddedService.h"

#include "engine/settings/GameSettings.h"

namespace brisko {

class GameService {};

EmbeddedService::EmbeddedService(std::unique_ptr<GameService> service, std::filesystem::path outbox)
    : mService(std::move(service)), mOutbox(std::move(outbox)) {}

EmbeddedService::~EmbeddedService() = default;

bool EmbeddedService::Wanted(const GameSettings& /*settings*/) { return false; }

std::uint16_t EmbeddedService::port() const { return 0; }

std::string EmbeddedService::base() const { return {}; }

std::unique_ptr<EmbeddedService> EmbeddedService::Start(const std::filesystem::path& /*configPath*/,
                                                        const std::filesystem::path& /*dataDir*/, std::string& note,
                                                        std::uint16_t /*port*/) {
  note = "this build carries no game service; the game uses the service base as it stands";
  return nullptr;
}


}  // namespace brisko
