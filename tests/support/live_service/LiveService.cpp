/*
 * Runs the game's HTTP code against a real service for each test. SetUp starts the service in a
 * new folder, then resets the process-wide preferences, client and clock and gives the engine its
 * two modules. Replies arrive while a test steps the engine, whereas Fetch uses a client of its
 * own. Restarts replace the service but keep the folder, and with it the database.
 */
#include "tests/support/live_service/LiveService.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/DevLogin.h"
#include "app/ServiceBase.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/net/GameHttp.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/settings/GameSettingsLoader.h"
#include "tests/support/TempFolder.h"

namespace brisko::testing {

void LiveServiceTest::SetUp() {
  SetLogQuiet(true);
  mDir = brisko::testing::MakeTempFolder("brisko-client");
  std::string note;
  mService = EmbeddedService::Start(BRISKO_CONFIG_FILE, mDir, note);
  ASSERT_NE(mService, nullptr) << note;
  InstallGamePrefs(nullptr);
  InstallGameHttp(nullptr);
  Time::Reset();
  mEngine.AddModule(mPolling);
  mEngine.AddModule(mSettling);
}

void LiveServiceTest::TearDown() {
  mEngine.Shutdown();
  InstallGameHttp(nullptr);  // closes its connections before the service stops
  mService.reset();
  InstallGamePrefs(nullptr);
  // With an error code, a failed removal does not throw out of the teardown.
  std::error_code ec;
  std::filesystem::remove_all(mDir, ec);
}

// A failed ASSERT returns from this method only, so the calling test goes on unless it checks for
// a fatal failure.
void LiveServiceTest::LogIn(const std::string& mobile) {
  std::string error;
  ASSERT_TRUE(DevLogin(Base(), mService->smsOutbox(), mobile, GamePrefs(), error)) << error;
}

// Binding to port 0 lets the system choose a free port, getsockname reads which one, and closing
// the socket leaves nothing listening there.
std::string LiveServiceTest::DeadBase() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

HttpResponse LiveServiceTest::Fetch(const HttpRequest& request) {
  HttpClient client;
  auto pending = client.Send(request);
  client.AwaitAll(std::chrono::seconds(10));
  // A request still unfinished after ten seconds gives a default response.
  return pending->Done() ? pending->Response() : HttpResponse{};
}

void LiveServiceTest::RestartServiceOn(std::uint16_t port) {
  InstallGameHttp(nullptr);
  // The old service has to be gone before the new one starts, as both use the same folder and
  // possibly the same port.
  mService.reset();
  std::string note;
  mService = EmbeddedService::Start(mConfig, mDir, note, port);
  ASSERT_NE(mService, nullptr) << note;
}

void LiveServiceTest::RestartServiceWith(const std::vector<std::pair<std::string, std::string>>& edits) {
  std::ifstream in(BRISKO_CONFIG_FILE);
  std::stringstream text;
  text << in.rdbuf();
  std::string toml = text.str();
  // Edits start from the repository's file, not from an earlier edited one. Each replaces the
  // first occurrence only and sees the results of the edits before it.
  for (const auto& [from, to] : edits) {
    const std::size_t at = toml.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    toml.replace(at, from.size(), to);
  }
  mConfig = mDir / "edited.toml";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // service reads it.
  std::ofstream(mConfig) << toml;
  RestartServiceOn(0);
}

GameSettings LiveServiceTest::SettingsForThisService() const {
  const GameSettingsResult loaded = LoadGameSettings(BRISKO_CONFIG_FILE);
  // EXPECT is used because ASSERT cannot return from a function that has a result.
  EXPECT_TRUE(loaded) << loaded.error;
  GameSettings settings = loaded ? *loaded.settings : GameSettings{};
  UseServiceBase(settings, Base());
  return settings;
}

int LiveServiceTest::Admin(const std::string& args) {
  // The quotes keep paths with spaces whole, while args is left for the shell to split into words.
  const std::string command = "'" BRISKO_SERVICE_EXE "' --config '" + mConfig.string() +
                              "' --db 'sqlite:" + (mDir / "service" / "brisko.db").string() + "' admin " + args +
                              " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void LiveServiceTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) mEngine.Frame(1.0f / 60);
}

bool LiveServiceTest::StepUntil(const std::function<bool()>& done, double seconds) {
  // The default 5 seconds make 300 frames. The condition is tested before each frame and once more
  // after the last.
  const auto frames = static_cast<int>(seconds * 60);
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    mEngine.Frame(1.0f / 60);
    // Frames of game time go faster than the network: give replies a moment.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

}  // namespace brisko::testing
