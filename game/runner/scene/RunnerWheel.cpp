#include "game/runner/scene/RunnerWheel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/kit/PortraitPage.h"
#include "game/common/kit/UiKit.h"
#include "game/common/sound/AudioManager.h"
#include "game/common/ui_effects/StatePop.h"
#include "game/runner/controls/CountDown.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/controls/VexaWheelEnable.h"
#include "game/runner/controls/Wheel.h"
#include "game/runner/controls/WheelKeyHand.h"
#include "game/runner/controls/WheelKeyHandler.h"
#include "game/runner/scene/WheelArt.h"

namespace brisko {

namespace {

// The pointer on its rim stays clear of the message above it.
constexpr Vector2 kDiscPlace{0, 120};
constexpr float kDiscSize = 820;
// Key and lock stand below the wheel, the key on the left, each at its own
// height in this range.
constexpr Vector2 kKeyLow{-330, -820};
constexpr Vector2 kKeyHigh{-330, -540};
constexpr float kLockX = 330;
constexpr float kHandSpeed = 450;  // canvas units a second
// Between the disc's bottom edge and the skip button.
constexpr Vector2 kMessagePlace{0, -450};

struct WheelPanel {
  GameObject* panel;
  Label* text;
  WheelKeyHandler* keyHandler;
  GameObject* skipButton;
};

WheelPanel AddKeyAndLockPanel(UiKit& kit, Transform& canvas) {
  // A portrait page: in a landscape window the key and the lock stay on it.
  GameObject& panel = AddPagePanel(kit, canvas, {.name = "WheelPanel", .background = {0, 0, 0.05f, 0.65f}});
  Transform& p = panel.transform();
  // Below the wheel, where the key, the lock and the guide stand before the
  // drop (the message is cleared while they show): the top of the page lies
  // under the run's score, which stays on show.
  Label& text = kit.AddLabel(p, {.name = "WheelTXT", .position = kMessagePlace, .size = {1000, 240}, .fontSize = 56});
  Image& lock =
      kit.AddImage(p, {.name = "Lock", .position = {kLockX, -680}, .size = {160, 200}, .picture = WheelArt::Lock()});
  Image& key = kit.AddImage(
      p, {.name = "Key", .position = kKeyLow, .size = {256, 128}, .picture = WheelArt::Key(), .takesPresses = true});
  auto& keyHandler = key.gameObject().AddComponent<WheelKeyHandler>();
  keyHandler.locker = &lock.gameObject();
  keyHandler.minY = kKeyLow;
  keyHandler.maxY = kKeyHigh;

  GameObject& guide = kit.AddGroup(p, "Guide");
  kit.AddLabel(
      guide.transform(),
      {.name = "GuideText", .position = {0, -400}, .size = {1000, 140}, .key = TextKey::kWheelGuide, .fontSize = 46});
  Image& hand = kit.AddImage(guide.transform(),
                             {.name = "Hand", .position = kKeyLow, .size = {110, 110}, .picture = WheelArt::Hand()});
  auto& hint = hand.gameObject().AddComponent<WheelKeyHand>();
  hint.startMarker = &key.transform();
  hint.endMarker = &lock.transform();
  hint.speed = kHandSpeed;
  keyHandler.guideText = &guide;

  Button& skip = kit.AddButton(p, {.name = "SkipButton", .position = {0, -680}, .caption = TextKey::kWheelContinue});
  skip.gameObject().SetActive(false);
  return {&panel, &text, &keyHandler, &skip.gameObject()};
}

GameObject& AddRewardPanel(UiKit& kit, Transform& canvas, InputManager& input, Label& runCoins, Button*& collect) {
  // Opaque: the wheel's message under it must not show through.
  GameObject& panel = AddPagePanel(kit, canvas, {.name = "RewardPanel", .background = {0.05f, 0.02f, 0.15f, 1}});
  Transform& p = panel.transform();
  kit.AddLabel(p, {.name = "Title",
                   .position = {0, 520},
                   .size = {900, 160},
                   .key = TextKey::kWheelRewardTitle,
                   .fontSize = 90,
                   .color = {1, 0.85f, 0.3f, 1}});
  Image& picture = kit.AddImage(p, {.name = "Picture", .position = {0, 140}, .size = {460, 460}});
  Label& text = kit.AddLabel(p, {.name = "RewardTXT", .position = {0, -220}, .size = {900, 140}, .fontSize = 80});
  collect = &kit.AddButton(p, {.name = "CollectButton", .position = {0, -500}, .caption = TextKey::kWheelCollect});

  auto& reward = panel.AddComponent<VexaWheelEnable>();
  reward.inputmanager = &input;
  reward.CoinLBL = &runCoins;
  reward.RewardTXT = &text;
  reward.Reward_Image = &picture;
  reward.RewardSprites = WheelArt::RewardPictures();
  auto& animation = panel.AddComponent<Animator>();
  animation.AddState("idle");
  animation.AddState("reward");
  auto& pop = panel.AddComponent<StatePop>();
  pop.animator = &animation;
  pop.state = "reward";
  // It pops in to the page's own scale, not past the window's edges.
  const PortraitPage* page = panel.GetComponent<PortraitPage>();
  pop.fullScale = [page] { return page->FitScale(); };
  return panel;
}

}  // namespace

WheelParts AddWheel(UiKit& kit, Transform& canvas, InputManager& input, CountDown& countDown, AudioManager& audio,
                    Label& runCoins) {
  WheelParts parts;
  const WheelPanel back = AddKeyAndLockPanel(kit, canvas);
  parts.panel = back.panel;
  parts.keyHandler = back.keyHandler;

  // Over the panel's dimmed ground, the wheel; over the wheel, the reward.
  GameObject& wheel = kit.AddElement(canvas, "GameWheel", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  wheel.AddComponent<PortraitPage>();  // on the same page as the key and the lock
  parts.wheel = &wheel;
  Image& disc = kit.AddImage(
      wheel.transform(),
      {.name = "Disc", .position = kDiscPlace, .size = {kDiscSize, kDiscSize}, .picture = WheelArt::Disc()});
  kit.AddImage(wheel.transform(), {.name = "Pointer",
                                   .position = {kDiscPlace.x, kDiscPlace.y + kDiscSize / 2 - 20},
                                   .size = {96, 120},
                                   .picture = WheelArt::Pointer()});
  wheel.SetActive(false);

  Button* collect = nullptr;
  parts.rewardPanel = &AddRewardPanel(kit, canvas, input, runCoins, collect);

  Wheel& spinner = disc.gameObject().AddComponent<Wheel>();
  spinner.WheelTXT = back.text;
  spinner.RewardAni = parts.rewardPanel->GetComponent<Animator>();
  spinner.inputManager = &input;
  spinner.SkipButton = back.skipButton;
  spinner.RewardPanel = parts.rewardPanel;
  spinner.SetEnabled(false);
  parts.spinner = &spinner;

  Label* text = back.text;
  back.keyHandler->InitEvents.push_back([text] { text->text.clear(); });
  back.keyHandler->successEvents.push_back([&spinner, &audio] {
    audio.Spin_Hit();
    spinner.SpinWheel();
  });

  GameObject* panel = parts.panel;
  GameObject* reward = parts.rewardPanel;
  GameObject* skip = back.skipButton;
  const auto leave = [&spinner, &input, &countDown, &wheel, panel, reward, skip] {
    spinner.StopSpinning();
    reward->SetActive(false);
    skip->SetActive(false);
    wheel.SetActive(false);
    panel->SetActive(false);
    // The countdown first: it puts the time scale back to 1, which would
    // undo the double time of a boost won here.
    countDown.SetTimer();
    input.CallReward();
  };
  skip->GetComponent<Button>()->onClick.AddListener(leave);
  collect->onClick.AddListener(leave);
  return parts;
}

}  // namespace brisko
