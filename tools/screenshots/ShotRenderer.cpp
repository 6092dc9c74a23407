#include "tools/screenshots/ShotRenderer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>

#include "app/RunnerHeadless.h"
#include "app/autopilot/ArAutopilot.h"
#include "app/autopilot/Autopilot.h"
#include "engine/ar/ARCamera.h"
#include "engine/ar/SimulatedARBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/desktop/WindowSession.h"
#include "engine/log/Log.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Selectable.h"
#include "game/ar/marker/scene/ArMarkerScene.h"
#include "game/ar/shooter/scene/ArShooterScene.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/ui_effects/ButtonEffect.h"
#include "game/menu/scene/MenuScene.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/TextureAnimator.h"
#include "game/runner/scene/RunnerScene.h"

namespace brisko {

namespace {

// Whether the label is the caption of a widget that cannot be pressed: that
// is faded on purpose, so it never looks as if it could.
bool OnADisabledWidget(const Label& label) {
  for (const Transform* t = &label.transform(); t != nullptr; t = t->parent()) {
    const auto* widget = t->gameObject().GetComponent<Selectable>();
    if (widget != nullptr && !widget->IsInteractable()) return true;
  }
  return false;
}

// How opaque the canvas groups over `label` leave it (a notice fading in).
float GroupAlpha(const Label& label) {
  float alpha = 1;
  for (const Transform* t = &label.transform(); t != nullptr; t = t->parent()) {
    if (const auto* group = t->gameObject().GetComponent<CanvasGroup>()) alpha *= group->alpha;
  }
  return alpha;
}

// Every label with words that shows under `root`, to be read.
void ShownTexts(const GameObject& root, std::vector<frame_checks::Text>& texts) {
  std::vector<Label*> labels;
  root.GetComponentsInChildren(labels, false);
  for (const Label* label : labels) {
    if (!label->isActiveAndEnabled() || label->text.empty() || label->color.a * GroupAlpha(*label) < 0.5f) continue;
    if (OnADisabledWidget(*label)) continue;
    if (RectLayout* rect = label->rectLayout()) {
      texts.push_back({label->gameObject().name() + " \"" + label->text + "\"", rect->GetScreenRect()});
    }
  }
}

// The menu or an AR game, offline, its canvas's texts to be read; an AR
// game played by its autopilot against the simulated marker.
void RenderOtherScene(const Shot& shot, Engine& engine, WindowSession& session, ShotPicture& picture) {
  ScoreManager::isReview = true;
  // As the game on a desktop: the sheet lies down a second after the camera opens.
  auto simulated = std::make_unique<SimulatedARBackend>();
  simulated->appearsAfterFrames = 60;
  ARCamera::Install(std::move(simulated));
  RegisterMenuScene(engine.scenes(), {});
  RegisterArMarkerScene(engine.scenes());
  RegisterArShooterScene(engine.scenes());
  engine.scenes().LoadNow(ToInt(shot.scene));
  Scene* scene = engine.scenes().active();
  if (scene == nullptr) {
    picture.error = "the scene did not load";
    return;
  }
  ArAutopilot pilot(*scene);
  const bool plays = ArAutopilot::Plays(*scene);
  GameObject* instructions = scene->Find("Canvas/InstructionsDialog");
  session.SetBeforeFrame([&pilot, plays, instructions](std::int64_t frame) {
    // The marker game's instructions, closed as the player leaves them.
    if (frame == 2 && instructions != nullptr) instructions->SetActive(false);
    if (plays) pilot.Frame(frame);
  });
  if (session.RunScreenshot() != 0) {
    picture.error = "the screenshot was not written";
    return;
  }
  if (const GameObject* canvas = scene->Find("Canvas")) ShownTexts(*canvas, picture.texts);
}

// Renders in this process, which the game's process-wide state (the score
// keeper, the clocks) then belongs to: a fresh process per shot.
ShotPicture RenderHere(const Shot& shot, const std::filesystem::path& png) {
  ShotPicture picture;
  SetLogQuiet(true);  // what goes wrong comes back as the shot's error
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // As the game does for every scene it starts: the stored game state first.
  LoadGameState(GamePrefs());
  ScoreManager::LanID = shot.language;
  // As `--language` does: the menu opens on the play panel, not the first
  // open's language switches.
  SetPref(GamePrefs(), prefs::kLanguage, shot.language);
  PrepareRunnerHeadless();
  // As a run started from the menu: the first coin revive costs 1000.
  ScoreManager::SetCoinReviveCount(1);
  Random::InitState(shot.seed);
  Engine engine;
  WindowSession::Options options;
  options.width = shot.width;
  options.height = shot.height;
  options.screenshot = png;
  options.frames = static_cast<int>(std::lround(shot.seconds / WindowSession::kFrameSeconds));
  options.sound = false;
  options.vsync = false;
  std::unique_ptr<WindowSession> session = WindowSession::Open(engine, options, &picture.error);
  if (!session) return picture;
  if (shot.scene != SceneIndex::kRunner) {
    RenderOtherScene(shot, engine, *session, picture);
    return picture;
  }
  RegisterRunnerScene(engine.scenes());
  engine.scenes().LoadNow(ToInt(SceneIndex::kRunner));
  Scene* scene = engine.scenes().active();
  if (scene == nullptr || LerpMover::Instance() == nullptr) {
    picture.error = "the runner scene did not load";
    return picture;
  }
  std::optional<Autopilot> pilot;
  if (shot.autoplay) pilot.emplace(*scene);
  Button* pause = LerpMover::Instance()->wiring().PauseButtonEffect != nullptr
                      ? LerpMover::Instance()->wiring().PauseButtonEffect->gameObject().GetComponent<Button>()
                      : nullptr;
  const auto frameAt = [](double seconds) {
    return seconds >= 0 ? static_cast<std::int64_t>(std::lround(seconds / WindowSession::kFrameSeconds)) : -1;
  };
  const std::int64_t pauseFrame = frameAt(shot.pauseAt);
  const std::int64_t wheelFrame = frameAt(shot.wheelAt);
  const std::int64_t loadingFrame = frameAt(shot.loadingAt);
  GameObject* loadingPanel = scene->Find("Canvas/LoadingPanel");
  GameObject* spinner = scene->Find("Canvas/LoadingAnimation");
  session->SetBeforeFrame(
      [&pilot, pause, pauseFrame, wheelFrame, loadingFrame, loadingPanel, spinner](std::int64_t frame) {
        if (frame == loadingFrame && loadingPanel != nullptr && spinner != nullptr) {
          loadingPanel->SetActive(true);
          spinner->SetActive(true);
          pilot.reset();
        }
        if (frame == wheelFrame) {
          // A cash machine opens the wheel only outside review mode.
          ScoreManager::isReview = false;
          LerpMover::Instance()->HitATM();
          pilot.reset();  // the wheel waits for its key, as a player would look at it
        }
        if (pilot) pilot->Frame(frame, nullptr);
        if (frame == pauseFrame && pause != nullptr) pause->onClick.Invoke();
      });
  if (session->RunScreenshot() != 0) {
    picture.error = "the screenshot was not written";
    return picture;
  }

  const LerpMover& lerp = *LerpMover::Instance();
  const GameObject* pausePanel = scene->Find("Canvas/PanelPause");
  const GameObject* wheelPanel = scene->Find("Canvas/WheelPanel");
  if (loadingPanel != nullptr && loadingPanel->activeInHierarchy()) {
    ShownTexts(*loadingPanel, picture.texts);
  } else if (wheelPanel != nullptr && wheelPanel->activeInHierarchy()) {
    ShownTexts(*wheelPanel, picture.texts);
  } else if (lerp.wiring().GameOverPanel != nullptr && lerp.wiring().GameOverPanel->activeInHierarchy()) {
    ShownTexts(*lerp.wiring().GameOverPanel, picture.texts);
  } else if (pausePanel != nullptr && pausePanel->activeInHierarchy()) {
    ShownTexts(*pausePanel, picture.texts);
  } else if (lerp.wiring().ScoreTXT != nullptr && lerp.wiring().ScoreTXT->transform().parent() != nullptr) {
    // The score's group: score, coins, multiplier and whatever else the display shows.
    ShownTexts(lerp.wiring().ScoreTXT->transform().parent()->gameObject(), picture.texts);
  }
  if (spinner != nullptr && spinner->activeInHierarchy()) {
    // Its corners sweep a circle as it turns.
    const ScreenRect r = spinner->GetComponent<RectLayout>()->GetScreenRect();
    const float reach = std::hypot(r.width, r.height) / 2;
    picture.overTexts.push_back({r.center().x - reach, r.center().y - reach, 2 * reach, 2 * reach});
  }
  if (const TextureAnimator* look = lerp.wiring().textureAnimator) {
    for (int theme = 0; theme < TextureAnimator::kThemeCount; ++theme) {
      if (RenderSettings::skybox == look->SkyBox[static_cast<size_t>(theme)]) picture.theme = theme;
    }
  }
  return picture;
}

// What the child learnt besides the picture, one fact a line.
std::string Facts(const ShotPicture& picture) {
  std::ostringstream out;
  if (!picture.error.empty()) out << "error " << picture.error << "\n";
  out << "theme " << picture.theme << "\n";
  for (const ScreenRect& r : picture.overTexts)
    out << "over " << r.x << " " << r.y << " " << r.width << " " << r.height << "\n";
  for (const frame_checks::Text& text : picture.texts) {
    out << "text " << text.rect.x << " " << text.rect.y << " " << text.rect.width << " " << text.rect.height << " "
        << text.name << "\n";
  }
  return out.str();
}

void ReadFacts(const std::string& facts, ShotPicture& picture) {
  std::istringstream in(facts);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string kind;
    fields >> kind;
    if (kind == "error") {
      std::getline(fields >> std::ws, picture.error);
    } else if (kind == "theme") {
      fields >> picture.theme;
    } else if (kind == "over") {
      ScreenRect r;
      fields >> r.x >> r.y >> r.width >> r.height;
      picture.overTexts.push_back(r);
    } else if (kind == "text") {
      frame_checks::Text text;
      fields >> text.rect.x >> text.rect.y >> text.rect.width >> text.rect.height;
      std::getline(fields >> std::ws, text.name);
      picture.texts.push_back(text);
    }
  }
}

}  // namespace

ShotPicture RenderShot(const Shot& shot, const std::filesystem::path& png) {
  ShotPicture picture;
  int channel[2];
  if (pipe(channel) != 0) {
    picture.error = "no pipe to the rendering process";
    return picture;
  }
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    picture.error = "cannot start the rendering process";
    return picture;
  }
  if (child == 0) {
    close(channel[0]);
    const std::string facts = Facts(RenderHere(shot, png));
    const bool sent = write(channel[1], facts.data(), facts.size()) == static_cast<ssize_t>(facts.size());
    _exit(sent ? 0 : 1);
  }
  close(channel[1]);
  std::string facts;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = read(channel[0], buffer, sizeof buffer)) > 0) facts.append(buffer, static_cast<size_t>(n));
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ReadFacts(facts, picture);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    if (picture.error.empty()) picture.error = "the rendering process failed";
    return picture;
  }
  if (picture.error.empty()) picture.frame = FramePixels::Read(png);
  if (picture.error.empty() && picture.frame.width == 0) picture.error = "the picture cannot be read";
  return picture;
}

}  // namespace brisko
