// brisko: the game. Parses the command line, loads the settings, opens the
// preference store, registers the scenes and runs the frame loop, in a
// window or headless.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <system_error>

#include <CLI/CLI.hpp>

#include "app/ARSetup.h"
#include "app/AppOptions.h"
#include "app/DevLogin.h"
#include "app/EmbeddedService.h"
#include "app/GameScenes.h"
#include "app/HttpPolling.h"
#include "app/PrefsFlushing.h"
#include "app/RunnerHeadless.h"
#include "app/ServiceSetup.h"
#include "app/WindowRun.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/device/AnalyticsSdk.h"
#include "engine/device/DesktopShareSheet.h"
#include "engine/device/DeviceIntegrity.h"
#include "engine/device/Files.h"
#include "engine/device/JsonLinesAnalytics.h"
#include "engine/device/ShareSheet.h"
#include "engine/log/Log.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/settings/GameSettingsLoader.h"
#include "engine/settings/SettingsFile.h"
#include "game/common/analytics/SocialManager.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/ScoreManager.h"

namespace {

constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

// Exit codes: 0 done, 1 a failure while running (a file not written),
// 2 the program cannot start as asked: a bad command line, settings or
// data folder, no display, a missing font.
constexpr int kBadStart = 2;

int BadStart(const std::string& message) {
  std::fprintf(stderr, "brisko: %s\n", message.c_str());
  return kBadStart;
}

// Every option given must act in the mode the command line picks; one
// that would be ignored is an error instead.
std::string CheckOptionsAct(const CLI::App& cli, const brisko::AppOptions& options,
                            const brisko::RunnerHeadlessOptions& runner, const brisko::WindowCommandLine& window) {
  auto given = [&](const char* name) { return cli.count(name) > 0; };
  if (given("--seconds") && !(runner.seconds >= 0.02 && runner.seconds <= 86400)) {
    return "--seconds must be between 0.02 and 86400";
  }
  if (given("--frames") && !(options.frames >= 1 && options.frames <= 100000000)) {
    return "--frames must be between 1 and 100000000";
  }
  if (runner.autoplay && !runner.replayPath.empty()) return "--autoplay and --replay both say who plays: give one";
  if (runner.autoplay && given("--press")) return "--autoplay and --press both say who plays: give one";
  const bool runnerScene = options.scene == brisko::ToInt(brisko::SceneIndex::kRunner);
  const bool arScene = options.scene == brisko::ToInt(brisko::SceneIndex::kArMarkerGame) ||
                       options.scene == brisko::ToInt(brisko::SceneIndex::kArShooter);
  for (const char* name : {"--replay", "--record", "--report", "--trace"}) {
    if (given(name) && !runnerScene) return std::string(name) + " works only in the runner scene (--scene 2)";
  }
  if (given("--autoplay") && !runnerScene && !(arScene && !options.headless)) {
    return "--autoplay works only in the runner scene (--scene 2), or in a window in the AR games (--scene 4 or 5)";
  }
  if (options.headless) {
    for (const char* name : {"--window", "--screenshot", "--ui-report", "--press"}) {
      if (given(name)) return std::string(name) + " has no effect with --headless";
    }
    if (given("--seconds") && !runnerScene) return "--seconds works only in the runner scene (--scene 2) when headless";
    if (given("--frames") && brisko::RunnerPlayWanted(runner, given("--seconds"))) {
      return "--frames does not end a headless run of the runner: use --seconds";
    }
    return {};
  }
  for (const char* name : {"--replay", "--record", "--report", "--trace"}) {
    if (given(name)) return std::string(name) + " works only with --headless";
  }
  const bool screenshot = !window.screenshot.empty();
  if (given("--seconds") && !screenshot) return "--seconds works only with --headless or --screenshot";
  for (const char* name : {"--no-service", "--service", "--dev-login"}) {
    if (screenshot && given(name))
      return std::string(name) + " has no effect with --screenshot (it plays in review mode)";
  }
  if (given("--frames") && !screenshot && given("--window"))
    return "--window has no effect with --frames alone (that runs headless)";
  return {};
}

// --dev-login with nothing else to do logs in and ends.
bool OnlyLogsIn(const CLI::App& cli) {
  for (const char* name : {"--headless", "--scene", "--frames", "--window", "--screenshot", "--seconds", "--autoplay",
                           "--replay", "--record", "--report", "--trace", "--press"}) {
    if (cli.count(name) > 0) return false;
  }
  return true;
}

int RunHeadless(brisko::Engine& engine, const brisko::AppOptions& options) {
  for (int frame = 0; frame < options.frames && !brisko::Engine::quitRequested(); ++frame) {
    engine.Frame(kHeadlessFrameTime);
  }
  engine.Shutdown();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  brisko::AppOptions options;
  CLI::App cli{"Brisko: an endless runner, AR games and an online account"};
  cli.add_flag("--headless", options.headless, "Run without a window (for tests and automation)");
  cli.add_option("--frames", options.frames, "Headless: run this many frames, then exit (1 to 100000000)");
  cli.add_option("--seed", options.seed, "Seed of the game's random numbers");
  cli.add_option("--scene", options.scene, "Scene to start in (0 start-up, 1 menu, 2 runner, ...)");
  cli.add_option("--config", options.configPath, "Settings file (default: config/brisko.toml)");
  cli.add_option("--data-dir", options.dataDir, "Persistent data folder (default: the user's data folder)");
  brisko::ServiceCommandLine service;
  brisko::AddServiceOptions(cli, service);
  bool simulateRooted = false;
  cli.add_flag("--simulate-rooted", simulateRooted,
               "Answer the start-up's rooted-device test with yes, as a rooted phone would");
  brisko::RunnerHeadlessOptions runner;
  brisko::AddRunnerHeadlessFlags(cli, runner);
  brisko::WindowCommandLine window;
  brisko::AddWindowOptions(cli, window);
  brisko::ARCommandLine ar;
  brisko::AddAROptions(cli, ar);
  std::string language;
  cli.add_option("--language", language,
                 "Choose the game's language and keep it, as the first panel does: sinhala, english or tamil")
      ->check(CLI::IsMember({"sinhala", "english", "tamil"}));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    return BadStart(e.what());
  }
  if (!ar.printMarker.empty()) return brisko::PrintMarker(ar.printMarker);
  options.seedGiven = cli.count("--seed") > 0;
  if (const std::string problem = CheckOptionsAct(cli, options, runner, window); !problem.empty()) {
    return BadStart(problem);
  }
  if (const std::string problem = brisko::CheckServiceOptions(service); !problem.empty()) return BadStart(problem);
  runner.review = service.review;

  // An installed game keeps its settings beside its assets.
  const std::filesystem::path installedSettings = brisko::Files::ProgramPrefix() / "share" / "brisko" / "brisko.toml";
  const std::filesystem::path configPath = options.configPath.empty() ? brisko::DefaultSettingsFile(installedSettings)
                                                                      : std::filesystem::path(options.configPath);
  const brisko::GameSettingsResult settings = brisko::LoadGameSettings(configPath);
  if (!settings) return BadStart(settings.error);

  const std::filesystem::path dataDir = options.dataDir.empty() ? brisko::Files::DefaultPersistentDataPath()
                                                                : std::filesystem::path(options.dataDir);
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) return BadStart("cannot create the data folder " + dataDir.string() + ": " + ec.message());
  // Screenshots and shared pictures go to the same folder as the preferences.
  brisko::Files::SetPersistentDataPath(dataDir);
  // A desktop has no share sheet: shared pictures are kept in the data folder.
  brisko::ShareSheet::Install(std::make_unique<brisko::DesktopShareSheet>(dataDir / "Shared"));
  brisko::InstallGamePrefs(std::make_unique<brisko::PreferenceStore>(dataDir));
  // A desktop has neither analytics SDK: events become lines of a file in the data folder.
  auto analytics = std::make_shared<brisko::JsonLinesAnalytics>(dataDir / "analytics.jsonl");
  brisko::Sdks::Install(analytics, analytics);
  if (simulateRooted) brisko::DeviceIntegrity::Install(std::make_unique<brisko::FixedRootCheck>(true));

  // A run without --seed still has a seed, and reports it, so it can be replayed.
  if (!options.seedGiven) {
    options.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) % 1000000007u;
  }
  brisko::Random::InitState(options.seed);

  // Pictures as they come only in a played window; screenshots and headless runs repeat exactly.
  std::string arError;
  const bool liveWindow = !options.headless && window.screenshot.empty() && options.frames == 0;
  if (!brisko::InstallARCamera(ar, liveWindow, &arError)) return BadStart(arError);

  // The settings the scenes copy, with the service bases pointed at the
  // service this run talks to (screenshots talk to none: they play in
  // review mode). The service outlives the engine and its scenes.
  brisko::GameSettings gameSettings = *settings.settings;
  const bool windowRun = !options.headless && (!window.screenshot.empty() || options.frames == 0);
  std::unique_ptr<brisko::EmbeddedService> embedded;
  // A played window starts the service while the window opens, and its first
  // scene waits for it; a development login needs it at once.
  std::future<std::unique_ptr<brisko::EmbeddedService>> connecting;
  const auto connect = [&] {
    std::string note;
    auto started = brisko::ConnectGameService(service, configPath, dataDir, gameSettings, note);
    brisko::LogInfo(note);
    return started;
  };
  if (windowRun && window.screenshot.empty() && service.devLogin.empty()) {
    connecting = std::async(std::launch::async, connect);
  } else if (window.screenshot.empty()) {
    embedded = connect();
  }
  if (!service.devLogin.empty()) {
    std::string error;
    if (!brisko::LogInForDevelopment(service, embedded.get(), gameSettings, error)) {
      return BadStart("--dev-login " + service.devLogin + ": " + error);
    }
    std::printf("brisko: %s is logged in\n", service.devLogin.c_str());
    if (OnlyLogsIn(cli)) return 0;
  }
  const auto useConnectedService = [&] {
    if (connecting.valid()) embedded = connecting.get();
  };
  // The menu shows the PINs our own service sends, for a player with no phone to receive them.
  const auto devPinFor = [&embedded](const std::string& nineDigits) {
    return embedded ? brisko::DevOutboxPin(embedded->smsOutbox(), nineDigits) : std::string();
  };

  // The modules outlive the engine, whose shutdown still calls them.
  brisko::PrefsFlushing prefsFlushing;
  brisko::HttpPolling httpPolling;
  brisko::AppOpenReports appOpenReports;
  brisko::Engine engine;
  engine.AddModule(prefsFlushing);
  engine.AddModule(httpPolling);
  engine.AddModule(appOpenReports);
  brisko::RegisterGameScenes(engine.scenes(), gameSettings, devPinFor);
  if (!engine.scenes().HasScene(options.scene)) {
    return BadStart(
        "--scene " + std::to_string(options.scene) +
        ": there is no such scene (0 start-up, 1 menu, 2 runner, 3 score screen, 4 AR marker game, 5 AR shooter)");
  }
  if (!language.empty()) {
    // Language ids as "L_V" stores them.
    const std::map<std::string, int> ids{{"sinhala", 0}, {"english", 1}, {"tamil", 2}};
    brisko::SetPref(brisko::GamePrefs(), brisko::prefs::kLanguage, ids.at(language));
  }
  // Every scene, the start-up's texts too, sees the game state the main menu would have loaded.
  brisko::LoadGameState(brisko::GamePrefs());
  if (service.review) brisko::ScoreManager::isReview = true;
  // A window unless asked to run headless (a frame count alone still means headless).
  if (windowRun) {
    const double seconds = cli.count("--seconds") > 0 ? runner.seconds : 0;
    return brisko::RunInWindow(engine, options.scene, window, options.frames, seconds, runner.autoplay,
                               !window.screenshot.empty() || service.review, useConnectedService);
  }
  // Any of the runner's play options asks for a headless run of the runner.
  const bool runnerPlay = options.headless && brisko::RunnerPlayWanted(runner, cli.count("--seconds") > 0);
  if (runnerPlay) brisko::PrepareRunnerHeadless(runner.review);
  engine.scenes().LoadNow(options.scene);
  if (runnerPlay) {
    runner.serviceBase = gameSettings.URL_TXT;
    return brisko::RunRunnerHeadless(engine, runner, options.seed);
  }

  return RunHeadless(engine, options);
}
