// The build without the game service (a phone build): the game always talks
// to a service elsewhere.
#include "app/EmbeddedService.h"

namespace brisko {

class GameService {};

EmbeddedService::EmbeddedService(std::unique_ptr<GameService> service) : mService(std::move(service)) {}

EmbeddedService::~EmbeddedService() = default;

std::uint16_t EmbeddedService::port() const { return 0; }

std::unique_ptr<EmbeddedService> EmbeddedService::Start(const std::filesystem::path& /*configPath*/,
                                                        const std::filesystem::path& /*dataDir*/,
                                                        const std::string& /*serviceBase*/, std::string& note) {
  note = "this build carries no game service; the game uses the service base as it stands";
  return nullptr;
}

}  // namespace brisko
