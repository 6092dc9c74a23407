// brisko: the game. Parses the command line, loads the settings, opens the
// preference store, registers the scenes and runs the frame loop, in a
// window or headless.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <CLI/CLI.hpp>

#include "app/ARSetup.h"
#include "app/AppOptions.h"
#include "app/EmbeddedService.h"
#include "app/GameScenes.h"
#include "app/PrefsFlushing.h"
#include "app/RunnerHeadless.h"
#include "app/WindowRun.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/device/Files.h"
#include "platform/log/Log.h"
#include "platform/prefs/GamePrefs.h"
#include "platform/settings/GameSettingsLoader.h"
#include "state/GameStateStorage.h"

namespace {

constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

std::filesystem::path DefaultConfigPath() {
  const std::filesystem::path local = "config/brisko.toml";
  if (std::filesystem::exists(local)) return local;
  return std::filesystem::path(BRISKO_SOURCE_DIR) / "config" / "brisko.toml";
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
  cli.add_option("--frames", options.frames, "Headless: run this many frames, then exit")->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", options.seed, "Seed of the game's random numbers");
  cli.add_option("--scene", options.scene, "Scene to start in (0 start-up, 1 menu, 2 runner, ...)");
  cli.add_option("--config", options.configPath, "Settings file (default: config/brisko.toml)");
  cli.add_option("--data-dir", options.dataDir, "Persistent data folder (default: the user's data folder)");
  bool noService = false;
  cli.add_flag("--no-service", noService, "Window: do not run the embedded game service");
  brisko::RunnerHeadlessOptions runner;
  brisko::AddRunnerHeadlessFlags(cli, runner);
  brisko::WindowCommandLine window;
  brisko::AddWindowOptions(cli, window);
  brisko::ARCommandLine ar;
  brisko::AddAROptions(cli, ar);
  CLI11_PARSE(cli, argc, argv);
  if (!ar.printMarker.empty()) return brisko::PrintMarker(ar.printMarker);
  options.seedGiven = cli.count("--seed") > 0;

  const std::filesystem::path configPath = options.configPath.empty() ? DefaultConfigPath() : std::filesystem::path(options.configPath);
  const brisko::GameSettingsResult settings = brisko::LoadGameSettings(configPath);
  if (!settings) {
    std::fprintf(stderr, "brisko: %s\n", settings.error.c_str());
    return 2;
  }

  const std::filesystem::path dataDir = options.dataDir.empty() ? brisko::Files::DefaultPersistentDataPath() : std::filesystem::path(options.dataDir);
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    std::fprintf(stderr, "brisko: cannot create the data folder %s: %s\n", dataDir.c_str(), ec.message().c_str());
    return 2;
  }
  // Screenshots and shared pictures go to the same folder as the preferences.
  brisko::Files::SetPersistentDataPath(dataDir);
  brisko::InstallGamePrefs(std::make_unique<brisko::PreferenceStore>(dataDir));

  // A run without --seed still has a seed, and reports it, so it can be replayed.
  if (!options.seedGiven) {
    options.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) % 1000000007u;
  }
  brisko::Random::InitState(options.seed);

  // Pictures as they come only in a played window; screenshots and headless runs repeat exactly.
  std::string arError;
  const bool liveWindow = !options.headless && window.screenshot.empty() && options.frames == 0;
  if (!brisko::InstallARCamera(ar, liveWindow, &arError)) {
    std::fprintf(stderr, "brisko: %s\n", arError.c_str());
    return 2;
  }

  brisko::Engine engine;
  brisko::PrefsFlushing prefsFlushing;
  engine.AddModule(prefsFlushing);
  brisko::RegisterGameScenes(engine.scenes(), *settings.settings);
  if (!engine.scenes().HasScene(options.scene)) {
    std::fprintf(stderr, "brisko: there is no scene %d\n", options.scene);
    return 2;
  }
  // A scene started directly sees the game state the main menu would have loaded.
  if (cli.count("--scene") > 0) brisko::LoadGameState(brisko::GamePrefs());
  // A window unless asked to run headless (a frame count alone still means headless).
  if (!options.headless && (!window.screenshot.empty() || options.frames == 0)) {
    std::unique_ptr<brisko::EmbeddedService> service;
    if (!noService && window.screenshot.empty()) {
      std::string note;
      service = brisko::EmbeddedService::Start(configPath, dataDir, settings.settings->URL_TXT, note);
      brisko::LogInfo(note);
    }
    const double seconds = cli.count("--seconds") > 0 ? runner.seconds : 0;
    return brisko::RunInWindow(engine, options.scene, window, options.frames, seconds, runner.autoplay);
  }
  if (options.headless && runner.wanted()) brisko::PrepareRunnerHeadless(runner.review);
  engine.scenes().LoadNow(options.scene);
  if (options.headless && runner.wanted()) return brisko::RunRunnerHeadless(engine, runner, options.seed);

  return RunHeadless(engine, options);
}
