#include "app/EmbeddedService.h"

#include <exception>
#include <regex>

#include "server/GameService.h"
#include "server/config/ServiceSettingsLoader.h"

namespace brisko {

EmbeddedService::EmbeddedService(std::unique_ptr<GameService> service) : mService(std::move(service)) {}

EmbeddedService::~EmbeddedService() {
  if (mService) mService->Stop();
}

std::uint16_t EmbeddedService::port() const { return mService->Port(); }

std::unique_ptr<EmbeddedService> EmbeddedService::Start(const std::filesystem::path& configPath,
                                                        const std::filesystem::path& dataDir,
                                                        const std::string& serviceBase, std::string& note) {
  static const std::regex kLoopbackBase(R"(^http://(127\.0\.0\.1|localhost):([0-9]{1,5})$)");
  std::smatch match;
  if (!std::regex_match(serviceBase, match, kLoopbackBase)) {
    note = "the service base is not a loopback address; no embedded game service";
    return nullptr;
  }
  auto loaded = LoadServiceSettings(configPath);
  if (!loaded) {
    note = "embedded game service: " + loaded.error;
    return nullptr;
  }
  ServiceSettings settings = std::move(*loaded.settings);
  const std::filesystem::path folder = dataDir / "service";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  settings.dataDir = folder.string();
  settings.db.clear();
  settings.smsOutbox = (folder / "sms-outbox.jsonl").string();
  settings.accessLog = (folder / "access.log").string();
  const auto port = static_cast<std::uint16_t>(std::stoi(match[2].str()));
  try {
    auto service = std::make_unique<GameService>(std::move(settings), "127.0.0.1", port);
    service->Start();
    note = "embedded game service on http://127.0.0.1:" + std::to_string(service->Port()) + " (PINs go to " +
           (folder / "sms-outbox.jsonl").string() + ")";
    return std::unique_ptr<EmbeddedService>(new EmbeddedService(std::move(service)));
  } catch (const std::exception& e) {
    note = std::string("no embedded game service: ") + e.what();
    return nullptr;
  }
}

}  // namespace brisko
