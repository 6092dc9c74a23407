#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace brisko {

class AudioClip;
class AudioSource;
class VolumeController;

// The sound player of a game scene: slot 0 plays music, slots 1-17 effects,
// each effect bound to a fixed slot (pairs and a trio alternate so that
// close hits overlap instead of cutting each other off). The music fades in
// when the scene starts, pauses with the game clock, and fades out under
// the next scene's (MusicTail).
class AudioManager : public Component {
 public:
  static constexpr int kSlotCount = 18;
  static constexpr int kMusicClipCount = 7;

  VolumeController* volumeCon = nullptr;
  std::vector<std::shared_ptr<AudioClip>> BG_ClipAry;
  std::array<AudioSource*, kSlotCount> audio_SourceAry{};

  void SFX_turnOn(bool on);
  void BG_turnOn(bool on);
  void Help_turnOn(bool on);
  void Help_turnOnAR(bool on);

  void PlayHitObstacle();
  void PlayHitReward();
  void PowerUp_Hit();
  void PlayInput();
  void Play_Jump();
  void Play_Slide();
  void PlayButtonInput();
  void PlayHitPositivePortal();
  void PlayHitNegativePortal();
  void Coin_Hit();
  void Spin_Hit();
  void PlayDailyChallenge();
  void PlayNogifts();
  void Play_Bomb();
  void Play_Thud();
  void ChangeBgClip(int level);
  // A game paused on a running clock (the shooter's pause) holds its music
  // where it is and lets it go on from there; a stopped clock holds it too.
  void HoldMusic(bool hold);

  void Awake() override;
  // The music starts once every player of the scene is awake and enabled.
  void Start() override;
  // Holds the music while the game clock stops (a pause panel) and steps
  // the previous scene's music out.
  void Update() override;
  // Hands the sounding music to the tail that fades it out in the next scene.
  void OnDisable() override;

  [[nodiscard]] bool sfxOff() const { return mSFX_off; }
  [[nodiscard]] bool musicOff() const { return mBG_off; }

 private:
  void Play(int slot);
  void StopThenPlay(int slot);
  void ApplyHold();

  int mHitGoodSourceTop = 3;
  int mHitBadSourceTop = 1;
  int mInputSourceTop = 5;
  int mHitCoinTop = 10;
  bool mSFX_off = false;
  bool mBG_off = false;
  bool mMusicHeld = false;   // paused by us, by the clock or the game
  bool mHeldByGame = false;  // HoldMusic(true) until HoldMusic(false)
};

}  // namespace brisko
