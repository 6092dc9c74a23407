/*
 * Plays a scene's music and effects through a fixed array of sources. Effects go through Play or
 * StopThenPlay, which do nothing while effects are off. The on/off choices are read from
 * ScoreManager in Awake and written back when they change. ApplyHold pauses and resumes the music,
 * and OnDisable passes it to MusicTail, which Update steps.
 */
#include "game/common/sound/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/common/sound/MusicTail.h"
#include "game/common/sound/VolumeController.h"
#include "game/common/state/ScoreManager.h"

namespace brisko {

namespace {
constexpr int kMusicSlot = 0;
}  // namespace

void AudioManager::Awake() {
  mHitGoodSourceTop = 3;
  mHitBadSourceTop = 1;
  mInputSourceTop = 5;
  mHitCoinTop = 10;
  mSFX_off = ScoreManager::SFX_OFF;
  mBG_off = ScoreManager::MUSIC_OFF;
}

// At Start, not Awake: the music's player is enabled only after this
// component wakes, and a player that is not enabled does not play.
void AudioManager::Start() {
  if (!mBG_off && volumeCon != nullptr) volumeCon->VolumeUp(true);
}

void AudioManager::Update() {
  // Unscaled time keeps the old music fading while the game clock is stopped.
  MusicTail::Step(Time::unscaledDeltaTime);
  ApplyHold();
}

// Only music that sounds is held, so a hold let go never starts music that
// was off or not yet begun.
void AudioManager::ApplyHold() {
  AudioSource* music = audio_SourceAry[kMusicSlot];
  if (music == nullptr) return;
  // Either reason is enough to hold the music, so it goes on only when both are gone.
  const bool hold = mHeldByGame || Time::timeScale == 0;
  if (hold) {
    if (music->isPlaying()) {
      music->Pause();
      mMusicHeld = true;
    }
  } else if (mMusicHeld) {
    music->UnPause();
    mMusicHeld = false;
  }
}

void AudioManager::OnDisable() {
  const AudioSource* music = audio_SourceAry[kMusicSlot];
  // Music that is paused, stopped or at zero volume leaves no tail.
  if (music == nullptr || !music->isPlaying() || music->volume() <= 0) return;
  MusicTail::Begin(music->clip(), music->positionSamples(), music->volume());
}

void AudioManager::SFX_turnOn(bool on) {
  mSFX_off = !on;
  ScoreManager::SFX_OFF = !on;
}

void AudioManager::BG_turnOn(bool on) {
  mBG_off = !on;
  ScoreManager::MUSIC_OFF = !on;
  if (volumeCon != nullptr) volumeCon->VolumeUp(on);
}

void AudioManager::Help_turnOn(bool on) { ScoreManager::tuteOn = on; }

void AudioManager::Help_turnOnAR(bool on) { ScoreManager::tuteOnAR = on; }

// The slot is not checked against the array, so callers must pass 0 to 17.
void AudioManager::Play(int slot) {
  if (mSFX_off) return;
  AudioSource* source = audio_SourceAry[static_cast<size_t>(slot)];
  if (source == nullptr) return;
  source->SetPositionSamples(0);
  source->Play();
}

void AudioManager::StopThenPlay(int slot) {
  if (mSFX_off) return;
  AudioSource* source = audio_SourceAry[static_cast<size_t>(slot)];
  if (source == nullptr) return;
  source->Stop();
  source->Play();
}

void AudioManager::PlayHitObstacle() {
  // Play checks this too, but returning here also keeps the counter from moving while effects are
  // off.
  if (mSFX_off) return;
  Play(mHitBadSourceTop);
  mHitBadSourceTop = mHitBadSourceTop == 1 ? 2 : 1;
}

void AudioManager::PlayHitReward() {
  if (mSFX_off) return;
  Play(mHitGoodSourceTop);
  mHitGoodSourceTop = mHitGoodSourceTop == 3 ? 4 : 3;
}

// Shares the reward pair and its counter.
void AudioManager::PowerUp_Hit() { PlayHitReward(); }

// Slots 5 and 6 are also those of Play_Jump and Play_Slide, which stop whatever sounds there.
void AudioManager::PlayInput() {
  if (mSFX_off) return;
  Play(mInputSourceTop);
  mInputSourceTop = mInputSourceTop == 5 ? 6 : 5;
}

void AudioManager::Play_Jump() { StopThenPlay(5); }
void AudioManager::Play_Slide() { StopThenPlay(6); }
void AudioManager::PlayButtonInput() { StopThenPlay(7); }
void AudioManager::PlayHitPositivePortal() { Play(8); }
void AudioManager::PlayHitNegativePortal() { Play(9); }

void AudioManager::Coin_Hit() {
  if (mSFX_off) return;
  Play(mHitCoinTop);
  // The slots go 10, 11, 12 and back to 10.
  mHitCoinTop = mHitCoinTop == 12 ? 10 : mHitCoinTop + 1;
}

void AudioManager::Spin_Hit() { Play(13); }
void AudioManager::PlayDailyChallenge() { Play(14); }
void AudioManager::PlayNogifts() { Play(15); }
void AudioManager::Play_Bomb() { StopThenPlay(16); }
void AudioManager::Play_Thud() { StopThenPlay(17); }

void AudioManager::ChangeBgClip(int level) {
  if (mBG_off) return;
  AudioSource* music = audio_SourceAry[kMusicSlot];
  if (music == nullptr || BG_ClipAry.empty()) return;
  // A level without a clip falls back to clip 0: with three clips, level 5 plays the first.
  const bool known = level >= 0 && level < kMusicClipCount && static_cast<size_t>(level) < BG_ClipAry.size();
  // The position is read before the clip changes, so the new clip takes over at the same sample.
  const std::int64_t position = music->positionSamples();
  music->SetClip(BG_ClipAry[known ? static_cast<size_t>(level) : 0]);
  music->SetPositionSamples(position);
  music->Play();
}

void AudioManager::HoldMusic(bool hold) {
  mHeldByGame = hold;
  // Applied at once, without waiting for the next Update.
  ApplyHold();
}

}  // namespace brisko
