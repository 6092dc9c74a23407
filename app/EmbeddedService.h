#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace brisko {

class GameService;

// The game service run inside the game process, so a desktop player has the
// whole game on one machine: it listens on the loopback address the game's
// service base points at and keeps its database and SMS outbox in the
// player's data folder. A base that is not on loopback, or a port already
// taken (a service running on its own), leaves it out.
class EmbeddedService {
 public:
  ~EmbeddedService();
  EmbeddedService(const EmbeddedService&) = delete;
  EmbeddedService& operator=(const EmbeddedService&) = delete;

  // Null, with `note` saying why, when no service was started.
  static std::unique_ptr<EmbeddedService> Start(const std::filesystem::path& configPath,
                                                const std::filesystem::path& dataDir, const std::string& serviceBase,
                                                std::string& note);
  [[nodiscard]] std::uint16_t port() const;

 private:
  explicit EmbeddedService(std::unique_ptr<GameService> service);
  std::unique_ptr<GameService> mService;
};

}  // namespace brisko
