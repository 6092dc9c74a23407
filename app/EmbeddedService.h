#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace brisko {

class GameService;
struct GameSettings;

// The game service run inside the game process, so a desktop player has the
// whole game on one machine: one I/O thread on a free loopback port, with
// its database and SMS outbox in the player's data folder.
class EmbeddedService {
 public:
  ~EmbeddedService();
  EmbeddedService(const EmbeddedService&) = delete;
  EmbeddedService& operator=(const EmbeddedService&) = delete;

  // Null, with `note` saying why, when no service was started (a build
  // without the service, bad service settings, a database that cannot open,
  // a port taken). Port 0 takes a free one.
  static std::unique_ptr<EmbeddedService> Start(const std::filesystem::path& configPath,
                                                const std::filesystem::path& dataDir, std::string& note,
                                                std::uint16_t port = 0);
  // Whether the game's settings ask for a service on this machine: the
  // service base is a loopback address. Elsewhere none is started.
  [[nodiscard]] static bool Wanted(const GameSettings& settings);

  [[nodiscard]] std::uint16_t port() const;
  // "http://127.0.0.1:<port>", the base address of every call.
  [[nodiscard]] std::string base() const;
  // Where the dev SMS sender writes the PINs it sends.
  [[nodiscard]] const std::filesystem::path& smsOutbox() const { return mOutbox; }

 private:
  EmbeddedService(std::unique_ptr<GameService> service, std::filesystem::path outbox);
  std::unique_ptr<GameService> mService;
  std::filesystem::path mOutbox;
};


}  // namespace brisko
