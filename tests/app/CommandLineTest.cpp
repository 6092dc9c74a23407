// The program as a user starts it: every option acts or is refused, with
// one exit code for a bad start and plain messages.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace brisko {
namespace {

namespace fs = std::filesystem;

// The code stays -1 unless the program's exit is known, and no test accepts that value.
struct Outcome {
  int code = -1;
  std::string errors;
};

// Each test has a data folder of its own. Runs within one test share it, so a login or a stored
// preference made by one run is there for the next.
class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = brisko::testing::MakeTempFolder("brisko-cli"); }
  void TearDown() override { fs::remove_all(dir); }

  // Runs brisko without a display, with its own data folder.
  Outcome Run(const std::string& args) const {
    const fs::path err = dir / "stderr.txt";
    // The cd comes first so that relative names such as r.json and data land in the test's folder,
    // where the tests look for them. The display variables are removed so the result does not
    // depend on the machine's desktop. Normal output is dropped and the error output is kept for
    // the message checks.
    const std::string command = "cd '" + dir.string() + "' && env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY " +
                                BRISKO_BINARY + " --data-dir data " + args + " >/dev/null 2>'" + err.string() + "'";
    // std::system gives a wait status, not an exit code, so it is unpacked with WIFEXITED and
    // WEXITSTATUS. A shell that did not end normally becomes -1 instead of a misleading number.
    const int status = std::system(command.c_str());
    std::ifstream in(err);
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
  }

  fs::path dir;
};

TEST_F(CommandLineTest, BadStartsExitWithTwoAndSayWhy) {
  struct Case {
    std::string args;
    std::string message;
  };
  // The message is looked for as a part of the error output, so a row may give the full sentence
  // or just the option's name. The first two rows stand on either side of the allowed range: 0 is
  // below 0.02 and 1e9 is above 86400.
  const Case cases[] = {
      {"--seconds 0 --headless --scene 2", "--seconds must be between 0.02 and 86400"},
      {"--headless --scene 2 --seconds 1e9", "--seconds must be between 0.02 and 86400"},
      {"--headless --frames 0", "--frames must be between 1 and 100000000"},
      {"--frames lots", "--frames"},
      {"--no-such-option", "--no-such-option"},
      {"--headless --scene 9", "--scene 9: there is no such scene"},
      {"--headless --scene 1 --report r.json", "--report works only in the runner scene (--scene 2)"},
      {"--headless --scene 0 --seconds 5", "--seconds works only in the runner scene"},
      {"--headless --scene 2 --autoplay --replay in.txt", "--autoplay and --replay"},
      {"--headless --scene 2 --autoplay --frames 10", "use --seconds"},
      {"--headless --scene 4 --autoplay", "in a window in the AR games"},
      {"--scene 1 --autoplay", "--autoplay works only in the runner scene"},
      {"--headless --window 100x100", "--window has no effect with --headless"},
      {"--headless --press Canvas/Panelpaly/PlayButton", "--press has no effect with --headless"},
      {"--scene 2 --autoplay --press Canvas/HUD/PauseButton", "--autoplay and --press"},
      {"--scene 2 --report r.json", "--report works only with --headless"},
      {"--scene 2 --seconds 5", "--seconds works only with --headless or --screenshot"},
      {"--scene 2 --no-service", "no display: use --headless or SDL_VIDEODRIVER=offscreen"},
      {"--headless --service ftp://example.org", "--service must be a base address"},
      {"--headless --service http://127.0.0.1:9/v2", "--service must be a base address"},
      {"--headless --service http://127.0.0.1:9 --no-service", "--service and --no-service"},
      {"--dev-login 771234567 --no-service", "--dev-login needs the in-process game service"},
      {"--dev-login 771234567 --review", "--dev-login has no effect with --review"},
      {"--scene 2 --frames 1 --screenshot s.png --service http://127.0.0.1:9",
       "--service has no effect with --screenshot"},
      {"--dev-login 12", "--dev-login 12: the service refused the login of 12"},
      {"--headless --language latin", "--language: latin not in {sinhala,english,tamil}"},
  };
  for (const Case& c : cases) {
    // Names the arguments of the row in any failure, since the checks below are the same for all
    // rows and do not stop the loop.
    SCOPED_TRACE(c.args);
    const Outcome outcome = Run(c.args);
    EXPECT_EQ(outcome.code, 2);
    EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << outcome.errors;
  }
  // Shows that 2 is kept for bad starts and is not what every short run returns.
  EXPECT_EQ(Run("--help").code, 0);
}

TEST_F(CommandLineTest, ARunWithoutInputStillWritesItsReportAndTrace) {
  const Outcome outcome = Run("--headless --scene 2 --seed 3 --seconds 2 --report r.json --trace t.jsonl");
  ASSERT_EQ(outcome.code, 0) << outcome.errors;
  ASSERT_TRUE(fs::exists(dir / "t.jsonl"));
  std::ifstream in(dir / "r.json");
  // With exceptions off, a missing or broken report becomes a discarded value, which the is_object
  // check below turns into a plain test failure.
  const nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(report.is_object());
  // The time played: no more than asked, and what the steps say.
  EXPECT_EQ(report["seconds_asked"], 2.0);
  EXPECT_LE(report["seconds"].get<double>(), 2.0);
  // The runner counts 50 fixed steps to a second, so 100 steps must be reported as 2.0 seconds.
  // The time is checked against the steps because the run may end before the time asked.
  EXPECT_DOUBLE_EQ(report["seconds"].get<double>(), report["fixed_steps"].get<double>() / 50.0);
  EXPECT_GT(report["fixed_steps"].get<int>(), 0);
}

// Gives a discarded value instead of throwing when the file is missing or is not JSON. Check
// is_object before reading keys where a clear failure matters.
nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

// The language chosen on the command line is kept, as the first panel keeps it.
TEST_F(CommandLineTest, ALanguageGivenIsStoredForTheGame) {
  const Outcome outcome = Run("--headless --frames 1 --no-service --language tamil");
  ASSERT_EQ(outcome.code, 0) << outcome.errors;
  // The stored number follows the order of the languages the option accepts, counted from 0:
  // sinhala, english, tamil, so tamil is 2.
  EXPECT_EQ(ReadJson(dir / "data" / "prefs.json")["L_V"], 2);
}

// A player logged in through the dev outbox plays an online run against the
// game's own service: the play session opens, closes with the score, and
// the score is the player's best on the service. The same seed plays the
// same run again, replies and all.
TEST_F(CommandLineTest, AnOnlineHeadlessRunClosesItsSessionWithItsScore) {
  // The login is made by a process of its own. The runs below know of it only through the data
  // folder they share with it, so it must come first.
  const Outcome login = Run("--dev-login 771234567");
  ASSERT_EQ(login.code, 0) << login.errors;
  nlohmann::json first;
  for (const char* name : {"first.json", "second.json"}) {
    const Outcome run = Run("--headless --scene 2 --autoplay --seed 2 --seconds 6 --report " + std::string(name));
    ASSERT_EQ(run.code, 0) << run.errors;
    const nlohmann::json report = ReadJson(dir / name);
    ASSERT_TRUE(report.is_object());
    EXPECT_FALSE(report["play_session"].get<std::string>().empty());
    const auto& calls = report["service_calls"];
    // Exactly two calls are expected: the session's opening, answered 201, and its end, answered
    // 200. The path of the second carries the session id, which ties the end to the session that
    // was opened.
    ASSERT_EQ(calls.size(), 2u) << calls.dump();
    EXPECT_EQ(calls[0], (nlohmann::json{{"path", "/v2/play"}, {"status", 201}}));
    EXPECT_EQ(calls[1]["path"], "/v2/play/end/" + report["play_session"].get<std::string>());
    EXPECT_EQ(calls[1]["status"], 200);
    EXPECT_GT(report["distance"].get<int>(), 0);
    // This holds on the second run too, because the same seed gives the same distance and so
    // cannot fall below the stored best.
    EXPECT_EQ(report["best_score_after"], report["distance"]);
    // The first pass only keeps its report; the second compares itself with it.
    if (first.is_null()) {
      first = report;
    } else {
      // The session id and the call paths that contain it are left out, since only the play itself
      // has to repeat.
      for (const char* key : {"distance", "coins", "fixed_steps", "powerups", "deaths"})
        EXPECT_EQ(report[key], first[key]) << key;
    }
  }
}

// --press plays a screenshot's way through the menu as a finger would: the
// language chosen in the settings dialog is what the store keeps.
TEST_F(CommandLineTest, PressesReachTheSettingsDialogInAScreenshot) {
  // The order of the presses matters: the first opens the dialog that holds the toggle pressed
  // second.
  const Outcome run = Run("--scene 1 --review --seconds 3 --screenshot s.png --press Canvas/SettingsBtn "
                          "--press Canvas/SettingsDialog/TamilToggle");
  ASSERT_EQ(run.code, 0) << run.errors;
  EXPECT_TRUE(fs::is_regular_file(dir / "s.png"));
  const nlohmann::json prefs = ReadJson(dir / "data" / "prefs.json");
  ASSERT_TRUE(prefs.is_object());
  EXPECT_EQ(prefs["L_V"], 2);
}

// A refused start is not a bad start: the program still exits with 0 and writes its report. With
// no session opened there is nothing to close, so the one 401 is the only call, the distance stays
// 0 and no best score is given.
TEST_F(CommandLineTest, WithoutALoginTheStartIsRefusedAndTheRunStillReports) {
  const Outcome run = Run("--headless --scene 2 --autoplay --seed 2 --seconds 2 --report r.json");
  ASSERT_EQ(run.code, 0) << run.errors;
  const nlohmann::json report = ReadJson(dir / "r.json");
  EXPECT_EQ(report["play_session"], "");
  // A braced list of pairs that begin with strings would become a JSON object. The array call
  // keeps the outer level a list, here with one call in it.
  EXPECT_EQ(report["service_calls"], (nlohmann::json::array({{{"path", "/v2/play"}, {"status", 401}}})));
  EXPECT_EQ(report["distance"], 0);
  EXPECT_TRUE(report["best_score_after"].is_null());
}

}  // namespace
}  // namespace brisko
