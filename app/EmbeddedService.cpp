/*
 * Runs the game service inside this process on the loopback interface. `Start` loads the service
 * settings, points their files into a folder of the player's data directory, starts the service
 * and wraps it; the wrapper then owns it and stops it on destruction. Failures come back as null
 * with a note.
 */
#include "app/EmbeddedService.h"

#include <exception>
#include <regex>

#include "engine/settings/GameSettings.h"
#include "server/GameService.h"
#include "server/config/ServiceSettingsLoader.h"

namespace brisko {

EmbeddedService::EmbeddedService(std::unique_ptr<GameService> service, std::filesystem::path outbox)
    : mService(std::move(service)), mOutbox(std::move(outbox)) {}

EmbeddedService::~EmbeddedService() {
  if (mService) mService->Stop();
}

std::uint16_t EmbeddedService::port() const { return mService->Port(); }

std::string EmbeddedService::base() const { return "http://127.0.0.1:" + std::to_string(port()); }

// The whole address must match, with an optional port of one to five digits. A trailing slash, a
// path or https makes this false.
bool EmbeddedService::Wanted(const GameSettings& settings) {
  static const std::regex kLoopbackBase(R"(^http://(127\.0\.0\.1|localhost)(:[0-9]{1,5})?$)");
  return std::regex_match(settings.URL_TXT, kLoopbackBase);
}

std::unique_ptr<EmbeddedService> EmbeddedService::Start(const std::filesystem::path& configPath,
                                                        const std::filesystem::path& dataDir, std::string& note,
                                                        std::uint16_t port) {
  auto loaded = LoadServiceSettings(configPath);
  if (!loaded) {
    note = "embedded game service: " + loaded.error;
    return nullptr;
  }
  ServiceSettings settings = std::move(*loaded.settings);
  const std::filesystem::path folder = dataDir / "service";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // These override whatever the settings file says, so the service's data, outbox and access log
  // go under the player's folder.
  settings.dataDir = folder.string();
  settings.db.clear();
  settings.smsOutbox = (folder / "sms-outbox.jsonl").string();
  settings.accessLog = (folder / "access.log").string();
  // One player: one I/O thread is plenty, and leaves the cores to the game.
  settings.threads = 1;
  try {
    // A free port by default, so a second game or a service of its own never clashes.
    auto service = std::make_unique<GameService>(std::move(settings), "127.0.0.1", port);
    service->Start();
    // The constructor is private, which rules out `make_unique`. `settings` has been moved from by
    // now, so the outbox path is built again; its file name must stay equal to the one set above,
    // or `smsOutbox()` would name another file.
    std::unique_ptr<EmbeddedService> embedded(new EmbeddedService(std::move(service), folder / "sms-outbox.jsonl"));
    note = "embedded game service on " + embedded->base() + " (PINs go to " + embedded->smsOutbox().string() + ")";
    return embedded;
  } catch (const std::exception& e) {
    note = std::string("no embedded game service: ") + e.what();
    return nullptr;
  }
}


}  // namespace brisko
