/*
 * Drives the look of the runner scene through material colours, textures, sky, fog and light. Each
 * timed effect has its own tick counter: a call such as CallPause or SetChangeMist sets it to 0,
 * and FixedUpdate advances it to its step limit, where the end state is written and the effect
 * rests. Effects can lead to one another: the end of the appearance starts the live fade, and the
 * end of the replay unpauses the LerpMover. Several effects write the same ground materials, so
 * the order of the steps in FixedUpdate decides which colour stays.
 */
#include "game/runner/controls/TextureAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSettings.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/CameraFog.h"
#include "game/runner/controls/ColorHSV.h"

namespace brisko {

namespace {

constexpr int kMistSteps = 50;
constexpr int kMistMidStep = 25;
constexpr int kPauseSteps = 10;
constexpr int kReplaySteps = 50;
constexpr int kBeatSteps = 50;
constexpr int kLiveSteps = 50;
constexpr int kAppearSteps = 20;
constexpr int kTintedSkies = 7;  // the last theme's sky keeps its own tint

constexpr Vector2 kAtlasCellScale{0.0625f, 0.0625f};
constexpr Vector2 kAtlasCellOffset{0.03125f, 0.90625f};

struct Theme {
  float fogStart;
  float fogEnd;
  int r, g, b;
  enum class Board { kVillage, kCity, kNone } board;
};

// The row number is the theme number, shared with kThemeLights, kPictures, SkyBox and Landscapes,
// so a theme must hold the same place in all of them.
constexpr Theme kThemes[TextureAnimator::kThemeCount] = {
    {35, 40, 120, 188, 255, Theme::Board::kVillage}, {35, 40, 159, 167, 133, Theme::Board::kVillage},
    {1, 30, 20, 20, 66, Theme::Board::kCity},        {35, 40, 159, 167, 133, Theme::Board::kVillage},
    {1, 30, 20, 20, 66, Theme::Board::kVillage},     {35, 40, 172, 150, 157, Theme::Board::kNone},
    {35, 40, 255, 224, 149, Theme::Board::kNone},    {35, 40, 159, 167, 133, Theme::Board::kVillage},
};

// Each theme's sun and the light of its sky, in the runner's world, which
// stands on its x-y plane with up along -z: a high white sun by day, a low
// warm one at dusk, a faint blue moon at night.
struct ThemeLight {
  // Need not be of unit length, as ApplyTheme normalizes it; a z nearer 0 puts the sun lower, as
  // in the dusk row's -0.45.
  Vector3 towardsSun;
  Color sun;
  Color ambient;
};

constexpr Vector3 kWorldUp{0, 0, -1};
// The far track pales on its way into the mist rather than staying dark to its edge.
constexpr float kHaze = 0.35f;

constexpr ThemeLight kThemeLights[TextureAnimator::kThemeCount] = {
    {{0.35f, 0.45f, -1}, {0.8f, 0.78f, 0.72f, 1}, {0.42f, 0.46f, 0.52f, 1}},  // clear day
    {{-0.5f, 0.4f, -1}, {0.78f, 0.74f, 0.6f, 1}, {0.44f, 0.45f, 0.4f, 1}},    // hazy
    {{0.3f, -0.6f, -1}, {0.35f, 0.4f, 0.62f, 1}, {0.2f, 0.2f, 0.32f, 1}},     // night city
    {{0.6f, -0.3f, -1}, {0.8f, 0.76f, 0.6f, 1}, {0.42f, 0.46f, 0.4f, 1}},     // green hills
    {{-0.4f, -0.5f, -1}, {0.35f, 0.4f, 0.62f, 1}, {0.2f, 0.2f, 0.32f, 1}},    // night
    {{1, 0.3f, -0.45f}, {0.85f, 0.62f, 0.6f, 1}, {0.42f, 0.38f, 0.42f, 1}},   // dusk
    {{-1, 0.4f, -0.4f}, {0.95f, 0.72f, 0.45f, 1}, {0.46f, 0.42f, 0.36f, 1}},  // sunset
    {{0.2f, 0.5f, -1}, {0.7f, 0.7f, 0.68f, 1}, {0.44f, 0.45f, 0.44f, 1}},     // overcast
};

void SetColour(const TextureAnimator::MaterialRef& m, Color c) {
  if (m) m->color = c;
}

void ShowRenderer(MeshRenderer* r, bool on) {
  if (r != nullptr) r->SetEnabled(on);
}

}  // namespace

float TextureAnimator::Hue(int entry) const { return colorHVals[static_cast<size_t>(entry)].first; }

// Leaves every effect idle and the ground black, which is where the live fade begins once
// PlayColorChange has led to it.
void TextureAnimator::Awake() {
  mMistChangeTicks = mPauseTicks = mReplayTicks = mEnvBeatTicks = mAppearTicks = mLiveColorChange = kIdle;
  i = 0;
  mChakra = 0;
  mBaseColor = {0.5f, 0.5f, 0.5f, 1};
  if (EnvParticleSystem != nullptr) EnvParticleSystem->startColor = ColorFromHSV(Hue(3), 0.3f, 0.8f);
  SetGround(kBlack, true);
  SetColour(HeadMat, kWhite);
  SetColour(RewMat, kWhite);
  SetColour(SFX_Mat, ColorFromHSV(0, 0.5f, 0.4f));
  ShowCharacterAtlasCell();
  if (noiseMat) noiseMat->mainTexture = WhiteTexture;
  for (int k = 0; k < kTintedSkies; ++k) {
    if (SkyBox[static_cast<size_t>(k)]) SkyBox[static_cast<size_t>(k)]->SetColor("_Tint", mBaseColor);
  }
}

// Starts 20 steps of waiting for the character, followed by 50 of ground fade, so the level has
// its full colours on the 70th step.
void TextureAnimator::PlayColorChange() {
  Time::timeScale = 1;
  mAppearTicks = 0;
}

void TextureAnimator::CallRepaly() {
  Time::timeScale = 1;
  mReplayTicks = 0;
}

// Time is not stopped here: the fade needs its ten fixed steps first, and the last of them sets
// the time scale to 0.
void TextureAnimator::CallPause() { mPauseTicks = 0; }

void TextureAnimator::Reset() {
  mChakra = 0;
  if (noiseMat) noiseMat->mainTexture = WhiteTexture;
  if (EnvParticleSystem != nullptr) EnvParticleSystem->startColor = ColorFromHSV(Hue(3), 0.3f, 0.8f);
  for (int k = 0; k < kWingCount; ++k) {
    Transform* wing = WingAry[static_cast<size_t>(k)];
    if (wing == nullptr) continue;
    // Wings 6 to 11 go back to full size; the others are hidden by a zero scale.
    const float scale = (k >= 6 && k <= 11) ? 1.0f : 0.0f;
    wing->SetLocalScale({scale, scale, scale});
  }
}

// The theme is only stored here and applied at step 25. A second call before then replaces it and
// restarts the count, so the first theme is never shown.
void TextureAnimator::SetChangeMist(int mst) {
  mMistID = mst;
  mMistChangeTicks = 0;
}

void TextureAnimator::SetSkyBox(int theme) {
  // An unknown theme leaves the present sky, fog and landscape as they are; ApplyTheme indexes its
  // tables without a check and relies on this one.
  if (theme < 0 || theme >= kThemeCount) return;
  RenderSettings::skybox = SkyBox[static_cast<size_t>(theme)];
  ApplyTheme(theme);
}

void TextureAnimator::IndicateDeath(bool on) {
  // Repeating the same state must not rewind a beat in progress. Switching off lets the current
  // beat finish, since StepWarningBeat looks at the flag only on its last step.
  if (on == mIndicateDeath) return;
  mIndicateDeath = on;
  if (on) mEnvBeatTicks = 0;
}

void TextureAnimator::FixedUpdate() {
  StepMistChange();
  StepNoise();
  StepPauseOrReplay();
  StepWarningBeat();
  StepLiveFade();
  StepAppearance();
}

void TextureAnimator::StepMistChange() {
  if (mMistChangeTicks >= kMistSteps) return;
  const int k = ++mMistChangeTicks;
  mSmoothStep = 1 - Bump(static_cast<float>(k) / kMistSteps);
  if (k == kMistMidStep) SetSkyBox(mMistID);
  // The last step writes the base tint itself, so no rounding from the curve stays on the skies.
  const Color tint = k == kMistSteps ? mBaseColor : mBaseColor * mSmoothStep;
  for (int s = 0; s < kTintedSkies; ++s) {
    if (SkyBox[static_cast<size_t>(s)]) SkyBox[static_cast<size_t>(s)]->SetColor("_Tint", tint);
  }
}

void TextureAnimator::StepNoise() {
  if (noiseMat) noiseMat->mainTextureOffset = {0, static_cast<float>(i) * 0.01f};
  // The offset runs from 0 to 0.99 in steps of 0.01 and starts over, moving the texture by its
  // full height every 100 steps.
  i = (i + 1) % 100;
}

void TextureAnimator::StepPauseOrReplay() {
  const float h0 = Hue(0);
  // The pause comes first and returns on each of its steps, so the replay counter does not advance
  // while a pause is fading.
  if (mPauseTicks < kPauseSteps) {
    const int k = ++mPauseTicks;
    if (k < kPauseSteps) {
      SetGround(ColorFromHSV(h0, 0.8f, 0.4f - 0.2f * Smooth(static_cast<float>(k) / kPauseSteps)), false);
      return;
    }
    SetGround(ColorFromHSV(h0, 0.8f, 0.2f), true);
    const Color grey{0.2f, 0.2f, 0.2f, 1};
    SetColour(RewMat, grey);
    SetColour(NegetivePortal, grey);
    SetColour(HeadMat, grey);
    SetColour(SFX_Mat, ColorFromHSV(h0, 0.5f, 0.4f));
    ShowRenderer(HeadGlow, false);
    ShowCharacterAtlasCell();
    if (noiseMat) noiseMat->mainTexture = BlackTexture;
    // Comes last, once the paused look is complete; CallRepaly sets the scale back to 1.
    Time::timeScale = 0;
    return;
  }
  if (mReplayTicks < kReplaySteps) {
    const int k = ++mReplayTicks;
    if (k < kReplaySteps) {
      SetGround(ColorFromHSV(h0, 0.8f, 0.2f + 0.2f * Smooth(static_cast<float>(k) / kReplaySteps)), false);
      return;
    }
    SetLevelColours();
    SetColour(RewMat, kWhite);
    SetColour(HeadMat, kWhite);
    ShowRenderer(HeadGlow, true);
    ShowCharacterFullTexture();
    if (noiseMat) noiseMat->mainTexture = WhiteTexture;
    // Play resumes only after the colours and the character's texture are restored.
    if (LerpMover* lerp = LerpMover::Instance()) lerp->UNpause();
  }
}

void TextureAnimator::StepWarningBeat() {
  if (mEnvBeatTicks >= kBeatSteps) return;
  const int k = ++mEnvBeatTicks;
  // A negative value means the colours are left alone on this step, as they are from step 30 to
  // 50, the rest between beats.
  float e = -1;
  // A double pulse: brightness falls until step 7 and climbs back by 14, then drops to black at
  // 15, where Smooth gets 0, and climbs again until 29.
  if (k <= 14) {
    const float q = 1 - Smooth(static_cast<float>(k) / 15);
    e = k < 8 ? 2 * (q - 0.5f) : 2 * ((1 - q) - 0.5f);
  } else if (k <= 29) {
    e = Smooth(static_cast<float>(k - 15) / 15);
  }
  if (e >= 0) {
    const Color c = ColorFromHSV(Hue(0), 0.8f, 0.4f * e);
    SetColour(BackGroundMat, c);
    SetColour(PitMat, c);
    SetColour(RotPitMat, c);
  }
  if (k == kBeatSteps && mIndicateDeath) mEnvBeatTicks = 0;
}

void TextureAnimator::StepLiveFade() {
  if (mLiveColorChange >= kLiveSteps) return;
  const int k = ++mLiveColorChange;
  if (k < kLiveSteps) {
    SetGround(ColorFromHSV(Hue(0), 0.8f, 0.4f * Smooth(static_cast<float>(k) / kLiveSteps)), false);
    SetColour(SFX_Mat, ColorFromHSV(Hue(0), 0.5f, 0.4f));
  } else {
    // Also sets the portal outline, which the fade steps leave untouched.
    SetLevelColours();
  }
}

void TextureAnimator::StepAppearance() {
  if (mAppearTicks >= kAppearSteps) return;
  if (++mAppearTicks < kAppearSteps) return;
  ShowRenderer(HeadGlow, true);
  ShowRenderer(HeadRender, true);
  ShowCharacterFullTexture();
  // StepLiveFade has already run in this FixedUpdate, so the fade takes its first step in the next
  // one.
  mLiveColorChange = 0;
}

void TextureAnimator::ApplyTheme(int theme) {
  const Theme& th = kThemes[theme];
  if (CamFog != nullptr) {
    CamFog->StartDistance = th.fogStart;
    CamFog->EndDistance = th.fogEnd;
    CamFog->Color = {th.r / 255.0f, th.g / 255.0f, th.b / 255.0f, 1};
  }
  const ThemeLight& light = kThemeLights[theme];
  RenderSettings::up = kWorldUp;
  RenderSettings::sun = {glm::normalize(light.towardsSun), light.sun};
  RenderSettings::ambientLight = light.ambient;
  RenderSettings::fog.haze = kHaze;
  // Pointers to members, so the static table serves any instance and the material is read at the
  // time of the call. The null entries are themes 5 and 6, which have no board.
  static const MaterialRef TextureAnimator::*const kPictures[kThemeCount] = {
      &TextureAnimator::SigiriyaMat,
      &TextureAnimator::PolonnnaruwaMat,
      &TextureAnimator::ColomboMat,
      &TextureAnimator::KandyMat,
      &TextureAnimator::YapahuwaMat,
      nullptr,
      nullptr,
      &TextureAnimator::KurunagalaMat,
  };
  for (int k = 0; k < kThemeCount; ++k) {
    if (GameObject* landscape = Landscapes[static_cast<size_t>(k)]) landscape->SetActive(k == theme);
  }
  const bool village = th.board == Theme::Board::kVillage;
  const bool city = th.board == Theme::Board::kCity;
  if (VillageBoard != nullptr) VillageBoard->SetActive(village);
  if (CityBoard != nullptr) CityBoard->SetActive(city);
  // Only the board being shown gets a new picture; theme 2, for instance, puts ColomboMat on the
  // city board.
  MeshRenderer* face = village ? VillageBoardRenderer : (city ? CityBoardRenderer : nullptr);
  if (face != nullptr && kPictures[theme] != nullptr) face->material = this->*kPictures[theme];
}

void TextureAnimator::SetGround(Color c, bool withPortalOutline) {
  SetColour(BackGroundMat, c);
  for (const MaterialRef& deco : BackGroundDecoMat) SetColour(deco, c);
  SetColour(ObsMat, c);
  SetColour(PitMat, c);
  SetColour(RotPitMat, c);
  if (withPortalOutline) SetColour(PortalOutlineMat, c);
}

// The common end of the live fade and the replay. Its ground value of 0.4 is the one both fades
// approach, and the black portal replaces the grey set by a pause.
void TextureAnimator::SetLevelColours() {
  SetGround(ColorFromHSV(Hue(0), 0.8f, 0.4f), true);
  if (EnvParticleSystem != nullptr) EnvParticleSystem->startColor = ColorFromHSV(Hue(3), 0.3f, 0.8f);
  SetColour(SFX_Mat, ColorFromHSV(Hue(0), 0.5f, 0.4f));
  SetColour(NegetivePortal, kBlack);
}

// The character's look before it appears and while paused; ShowCharacterFullTexture undoes it.
void TextureAnimator::ShowCharacterAtlasCell() {
  if (!CharacterMat) return;
  CharacterMat->mainTextureScale = kAtlasCellScale;
  CharacterMat->mainTextureOffset = kAtlasCellOffset;
}

void TextureAnimator::ShowCharacterFullTexture() {
  if (!CharacterMat) return;
  CharacterMat->mainTextureScale = {1, 1};
  CharacterMat->mainTextureOffset = {0, 0};
}

}  // namespace brisko
