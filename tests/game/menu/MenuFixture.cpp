/*
 * Plays the main menu by turning object paths, typed text and waits into UiDriver calls, against
 * the service that the base class runs. SetUp prepares the settings and the driver, but no scene
 * exists until OpenMenu has registered and loaded one, so it comes before any press or read.
 * LogInThroughTheMenu chains the small helpers into a full login. EndARunScoring goes round the
 * interface and posts to the service itself with the stored token, so it needs a player who is
 * logged in.
 */
#include "tests/game/menu/MenuFixture.h"

#include <chrono>
#include <thread>

#include "app/DevLogin.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "game/common/client/ServiceRequest.h"
#include "game/common/client/SigningTextsOf.h"
#include "game/common/client/StoredAccessToken.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "game/menu/LoginInputRules.h"
#include "game/menu/UIManager.h"
#include "game/menu/client/ServicesManagerClient.h"
#include "game/menu/scene/MenuScene.h"
#include "protocol/Paths.h"
#include "protocol/Replies.h"
#include "protocol/Signatures.h"

namespace brisko::testing {

void MenuFixture::SetUp() {
  LiveServiceTest::SetUp();
  mSettings = SettingsForThisService();
  // These are statics, so a value set by an earlier test would otherwise still hold.
  ScoreManager::isReview = false;
  UIManager::GameMode = "normal";
  mDriver = std::make_unique<UiDriver>(mEngine);
}

void MenuFixture::TearDown() {
  // The driver works on mEngine, so it goes before the base class tears down.
  mDriver.reset();
  LiveServiceTest::TearDown();
}

void MenuFixture::OpenMenu() {
  // The lambda keeps its own copy of the path because it outlives this call. The settings go in by
  // pointer, so they must live as long as the scene.
  const std::filesystem::path outbox = mService->smsOutbox();
  RegisterMenuScene(mEngine.scenes(), {.settings = &mSettings, .devPinFor = [outbox](const std::string& digits) {
                                         return DevOutboxPin(outbox, digits);
                                       }});
  ASSERT_TRUE(mEngine.scenes().LoadNow(ToInt(SceneIndex::kMainMenu)));
  Settle();
}

// The default of 1.3 s is 65 frames. The cast drops a part frame: 0.05 s gives 2.
void MenuFixture::Settle(double seconds) { mDriver->Step(static_cast<int>(seconds * 50)); }

void MenuFixture::Press(const std::string& path) {
  // As a player would, wait for a button that is still fading in.
  GameObject* object = mDriver->Find("Canvas/" + path);
  const Selectable* widget = object != nullptr ? object->GetComponent<Selectable>() : nullptr;
  // Waits at most 50 frames, one second. A missing object or one without a Selectable skips the
  // wait, and Press then decides.
  for (int frame = 0; widget != nullptr && !widget->IsInteractable() && frame < 50; ++frame) mDriver->Step();
  EXPECT_TRUE(mDriver->Press("Canvas/" + path)) << mDriver->lastError();
}

void MenuFixture::Key(const std::string& keypad, const std::string& text) {
  for (char c : text) {
    const std::string key = c == ' ' ? "Space" : std::string(1, c);
    Press(keypad + "/Key_" + key);
  }
}

bool MenuFixture::Shown(const std::string& path) const {
  GameObject* object = mDriver->Find("Canvas/" + path);
  return object != nullptr && object->activeInHierarchy();
}

std::string MenuFixture::Text(const std::string& path) const {
  // A missing label gives a text naming its path, so a failed comparison says what was looked for.
  return mDriver->ReadLabel("Canvas/" + path).value_or("<no label at " + path + ">");
}

std::string MenuFixture::LastPin(const std::string& nineDigits) const {
  return DevOutboxPin(mService->smsOutbox(), nineDigits);
}

void MenuFixture::LogInThroughTheMenu(const std::string& typedNumber, const std::string& nickname) {
  Press("PanelLanguage/ContinueButton");
  Key("PanelInit/Keypad", typedNumber);
  Press("PanelInit/OkButton");
  Settle();
  ASSERT_TRUE(Shown("PanelEnterPin"));
  // The outbox is searched by the nine digits, so a typed 0761234567 is looked up as 761234567.
  const std::string pin = LastPin(TelquorNumberIn(typedNumber));
  ASSERT_FALSE(pin.empty()) << "no PIN was sent";
  Settle(0.6);  // the submit button fades in
  Key("PanelEnterPin/Keypad", pin);
  Press("PanelEnterPin/PinSubmitButton");
  Settle();
  // Only a player without a nickname gets this panel.
  if (Shown("PanelEnterName")) {
    Key("PanelEnterName/Keypad", nickname);
    Press("PanelEnterName/OkButton");
    Settle();
  }
  ASSERT_TRUE(Shown("PanelLanguage"));
  Settle(0.6);
}

// Blocks for 10 ms a point plus 100 ms: a score of 30 waits 400 ms.
bool MenuFixture::EndARunScoring(int score) {
  const std::string token = RebuildAccessToken(GamePrefs());
  const HttpResponse start = Fetch(ServicePost(Base(), paths::kPlayStart, {}, token));
  EXPECT_EQ(start.status, 201) << start.body;
  const auto session = ReadReply<FromJsonOBStart>(start.body);
  if (start.status != 201 || !session) return false;
  // The service refuses a score made faster than a runner runs.
  std::this_thread::sleep_for(std::chrono::milliseconds(score * 10 + 100));
  const std::string id = session.record->play_session;
  // The hash covers the session id and the score, so the form must carry that same score.
  const Form form{{"score", std::to_string(score)}, {"hash", EndOfPlayHash(SigningTextsOf(mSettings), id, score)}};
  const HttpResponse end = Fetch(ServicePost(Base(), std::string(paths::kPlayEndPrefix) + id, form, token));
  EXPECT_EQ(end.status, 200) << end.body;
  return end.status == 200;
}

UIManager& MenuFixture::menu() const { return *UIManager::Instance(); }

ServicesManagerClient& MenuFixture::services() const {
  return *static_cast<ServicesManagerClient*>(ServicesManager::Instance());
}

}  // namespace brisko::testing
