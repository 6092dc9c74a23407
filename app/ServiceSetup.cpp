/*
 * Turns the service flags into a choice of game service and, for development, a logged-in number.
 * The flags fill a ServiceCommandLine, and CheckServiceOptions refuses combinations that
 * contradict each other. ConnectGameService writes the chosen base into the settings;
 * LogInForDevelopment reads it back from URL_TXT, so connecting has to come before logging in.
 */
#include "app/ServiceSetup.h"

#include <regex>

#include <CLI/CLI.hpp>

#include "app/DevLogin.h"
#include "app/EmbeddedService.h"
#include "app/ServiceBase.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/settings/GameSettings.h"
#include "game/common/client/StoredAccessToken.h"
#include "game/common/state/PrefKeys.h"

namespace brisko {

void AddServiceOptions(CLI::App& cli, ServiceCommandLine& options) {
  cli.add_flag("--no-service", options.noService,
               "Run no game service in-process: the game calls the settings' service base as it stands");
  cli.add_option("--service", options.url, "Call the game service at this base address (http://host:port)");
  cli.add_option("--dev-login", options.devLogin,
                 "Log this mobile number in through the in-process service's SMS outbox (development)");
  cli.add_flag("--review", options.review, "Review mode: the game makes no service call and meets no cash machine");
}

std::string CheckServiceOptions(const ServiceCommandLine& options) {
  // After the scheme, one or more characters that are not /, ?, # or white space: a host with a
  // port passes, and the same text with a final / fails the whole match.
  static const std::regex kBase(R"(^https?://[^/?#\s]+$)");
  if (!options.url.empty() && !std::regex_match(options.url, kBase)) {
    return "--service must be a base address such as http://127.0.0.1:8080 (no path, no trailing /)";
  }
  if (!options.url.empty() && options.noService) return "--service and --no-service both say which service: give one";
  if (!options.devLogin.empty() && (options.noService || !options.url.empty())) {
    return "--dev-login needs the in-process game service (not with --service or --no-service)";
  }
  if (!options.devLogin.empty() && options.review) return "--dev-login has no effect with --review (no call is made)";
  return {};
}

std::unique_ptr<EmbeddedService> ConnectGameService(const ServiceCommandLine& options,
                                                    const std::filesystem::path& configPath,
                                                    const std::filesystem::path& dataDir, GameSettings& settings,
                                                    std::string& note) {
  if (!options.url.empty()) {
    UseServiceBase(settings, options.url);
    note = "game service at " + options.url;
    return nullptr;
  }
  // An explicit URL has returned by now. This branch leaves the settings untouched, and its null
  // means there is no service to own, not a failure.
  if (options.noService || !EmbeddedService::Wanted(settings)) {
    note = "game service at " + settings.URL_TXT + " (none run in-process)";
    return nullptr;
  }
  auto service = EmbeddedService::Start(configPath, dataDir, note);
  // After a failed start the settings keep their own bases, and the null looks the same as for a
  // service elsewhere.
  if (service) UseServiceBase(settings, service->base());
  return service;
}

bool LogInForDevelopment(const ServiceCommandLine& options, const EmbeddedService* service,
                         const GameSettings& settings, std::string& error) {
  if (service == nullptr) {
    error = "--dev-login needs the in-process game service, which did not start";
    return false;
  }
  PreferenceStore& store = GamePrefs();
  // Logging in again would send another PIN and spend one of the number's logins.
  if (GetPref(store, prefs::kMobileNumber) == options.devLogin && !RebuildAccessToken(store).empty()) return true;
  // Also reached when the number matches but no token can be rebuilt from the store. A failed
  // login returns before the flush.
  if (!DevLogin(settings.URL_TXT, service->smsOutbox(), options.devLogin, store, error)) return false;
  store.Flush();
  return true;
}

}  // namespace brisko
