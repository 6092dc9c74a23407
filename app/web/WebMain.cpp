// brisko in a browser: the same scenes as the desktop game, with the
// browser's back ends (engine/web). The data folder comes from IndexedDB
// first; then the settings packaged with the page are loaded, the service
// is the page's own origin, and the browser runs the frames.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include <chrono>
#include <memory>
#include <string>

#include "app/GameScenes.h"
#include "app/HttpPolling.h"
#include "app/PrefsFlushing.h"
#include "app/ServiceBase.h"
#include "app/UiReport.h"
#include "app/web/StorageSyncing.h"
#include "engine/ar/ARCamera.h"
#include "engine/ar/SimulatedARBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/device/AnalyticsSdk.h"
#include "engine/device/Browser.h"
#include "engine/device/Files.h"
#include "engine/device/JsonLinesAnalytics.h"
#include "engine/device/ShareSheet.h"
#include "engine/log/Log.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/settings/GameSettingsLoader.h"
#include "engine/web/WebSession.h"
#include "engine/web/device/WebDevice.h"
#include "game/common/analytics/SocialManager.h"
#include "game/common/state/GameStateStorage.h"

namespace {

constexpr const char* kDataFolder = "/data";
constexpr const char* kSettingsFile = "/config/brisko.toml";
// With ?ui-report in the page's address: what can be pressed, as the
// desktop's --ui-report writes it, in CSS pixels of the canvas, for scripts
// that play the page (window.briskoPressable() in index.html reads it).
constexpr const char* kUiReportFile = "/tmp/brisko-ui.jsonl";

// Screen pixels (y up) to the canvas's CSS pixels (y down).
brisko::Vector2 ToCssPixels(brisko::Vector2 pixel) {
  double cssWidth = 1, cssHeight = 1;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  int width = 1, height = 1;
  emscripten_get_canvas_element_size("#canvas", &width, &height);
  const double sx = cssWidth / std::max(width, 1), sy = cssHeight / std::max(height, 1);
  return {static_cast<float>(pixel.x * sx), static_cast<float>((height - pixel.y) * sy)};
}

// Everything the game holds lives as long as the page.
struct Game {
  brisko::GameSettings settings;
  brisko::PrefsFlushing prefsFlushing;
  brisko::StorageSyncing storageSyncing;
  brisko::HttpPolling httpPolling;
  brisko::AppOpenReports appOpenReports;
  brisko::Engine engine;
  std::unique_ptr<brisko::UiReport> uiReport;
  std::unique_ptr<brisko::WebSession> session;
};
Game* gGame = nullptr;

void StartGame() {
  using namespace brisko;
  Files::SetPersistentDataPath(kDataFolder);
  ShareSheet::Install(std::make_unique<DownloadShareSheet>());
  Browser::Install(std::make_unique<WindowOpenBrowser>());
  InstallGamePrefs(std::make_unique<PreferenceStore>(kDataFolder));
  auto analytics = std::make_shared<JsonLinesAnalytics>(Files::InData("analytics.jsonl"));
  Sdks::Install(analytics, analytics);
  // The camera and its marker tracker are the desktop's: the AR games play on the simulated table.
  auto table = std::make_unique<SimulatedARBackend>();
  table->appearsAfterFrames = 60;
  table->onlyTable = true;
  ARCamera::Install(std::move(table));

  const GameSettingsResult loaded = LoadGameSettings(kSettingsFile);
  if (!loaded) {
    ReportToPage("error: " + loaded.error);
    return;
  }
  gGame = new Game();
  Game& game = *gGame;
  game.settings = *loaded.settings;
  UseServiceBase(game.settings, PageOrigin());
  Random::InitState(static_cast<std::uint64_t>(emscripten_get_now() * 1000.0) % 1000000007u);

  std::string error;
  game.session = WebSession::Open(game.engine, &error);
  if (!game.session) {
    ReportToPage("error: " + error);
    return;
  }
  game.engine.AddModule(game.prefsFlushing);
  game.engine.AddModule(game.storageSyncing);
  game.engine.AddModule(game.httpPolling);
  game.engine.AddModule(game.appOpenReports);
  if (PageAsks("ui-report")) {
    game.uiReport = std::make_unique<UiReport>(kUiReportFile, std::chrono::steady_clock::now(), ToCssPixels);
    game.engine.AddModule(*game.uiReport);
  }
  RegisterGameScenes(game.engine.scenes(), game.settings);
  LoadGameState(GamePrefs());
  game.engine.scenes().LoadNow(0);
  game.session->SetOnEnded([] { ReportToPage("ended"); });
  game.session->Start();
  ReportToPage("running");
}

}  // namespace

int main() {
  brisko::Files::SetAssetPath("/assets");
  // Nothing may be read before the stored data is in; the browser calls back.
  brisko::browser_storage::Mount(kDataFolder, StartGame);
  return 0;
}
