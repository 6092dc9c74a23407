#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace brisko {

class EmbeddedService;
struct GameSettings;

// Which game service a run talks to, from the command line.
struct ServiceCommandLine {
  bool noService = false;  // run no service in-process; the settings' base as it stands
  std::string url;         // a service elsewhere
  std::string devLogin;    // a mobile number to log in through the dev outbox
  bool review = false;     // review mode: no call is made
};

void AddServiceOptions(CLI::App& cli, ServiceCommandLine& options);

// What the options ask that cannot be done together; empty when fine.
[[nodiscard]] std::string CheckServiceOptions(const ServiceCommandLine& options);

// Points the settings' four service bases at the service this run talks to:
// `--service URL`, or the game service started in-process when the settings
// ask for one on this machine (unless --no-service), or the settings' own.
// Returns the in-process service, if one was started; `note` says what was
// chosen.
[[nodiscard]] std::unique_ptr<EmbeddedService> ConnectGameService(const ServiceCommandLine& options,
                                                                  const std::filesystem::path& configPath,
                                                                  const std::filesystem::path& dataDir,
                                                                  GameSettings& settings, std::string& note);

// --dev-login: logs the number in through the in-process service's outbox,
// unless that number is the one logged in already. False, with `error`,
// when it could not.
bool LogInForDevelopment(const ServiceCommandLine& options, const EmbeddedService* service,
                         const GameSettings& settings, std::string& error);

}  // namespace brisko
